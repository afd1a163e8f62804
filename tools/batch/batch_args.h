#pragma once

#include "config_texts.h"
#include "core_language.h"
#include "parameter_check.h"
#include "pixels.h"
#include "restitution.h"
#include "scenario_options.h"

#include <optional>
#include <string>
#include <string_view>

namespace spherion::batch {

// What one invocation asks for: the ten field texts as typed, optional starting centres, the
// restitution, an optional trajectory file and an optional events file.
struct BatchRequest {
  ParameterTexts texts;
  std::optional<PixelPoint> posA, posB;
  Restitution restitution;
  std::optional<std::string> trajectoryPath;
  std::optional<std::string> eventsPath;
};

// A direction's three field texts: the value split at its commas into exactly three parts,
// each kept as typed (an empty part is an empty field). Any other count is malformed.
std::optional<TextTriple> splitTriple(std::string_view value);

// A starting centre: exactly three parts, each a finite number in the fields' notation.
std::optional<PixelPoint> readPoint(std::string_view value);

// A coefficient of restitution: a number in the fields' notation from 0 to 1.
std::optional<double> readRestitution(std::string_view value);

struct ParsedArguments {
  enum class Kind { Run, Help, Usage };
  Kind kind = Kind::Run;
  BatchRequest request;
  ScenarioOptions options;
  std::optional<CoreLanguage> language; // --lang; else the locale's
  std::string text;                     // the help for Help; the complaint and the usage for Usage
};

ParsedArguments parseArguments(int argc, const char* const* argv);

} // namespace spherion::batch
