#pragma once

#include "parameter_texts.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace spherion::scenario {

// The newest format this program reads. Version 2 added restitution: a reader of version 1
// would run such a scenario elastically without a word, so only a scenario with restitution
// below 1 is written as version 2, and every other one as version 1, as before.
inline constexpr int kFormatVersion = 2;
inline constexpr int kElasticFormatVersion = 1;

// Deeper nesting than this is refused while parsing: a scenario needs two levels, and copying
// or printing a value (a sweep line's "id") recurses once per level.
inline constexpr int kMaxJsonDepth = 64;

using Texts3 = std::array<std::string, 3>;
using Centre = std::array<double, 3>;

// What defines a run, as the configuration window holds it: the ten parameter fields' texts
// as typed, where the spheres start, and the collision-situation box. The defaults are the
// window's texts at start-up.
struct Scenario {
  std::string massA = "10.0";  // txtMA
  std::string massB = "10.0";  // txtMB
  std::string speedA = "50.0"; // txtVA
  std::string speedB = "30.0"; // txtVB
  Texts3 dirA{"1", "1", "1"};  // txtDA(0), (1), (2): x, y, z
  Texts3 dirB{"1", "1", "1"};  // txtDB(0), (1), (2)
  std::optional<Centre> posA;  // absent: where the program places A at start-up
  std::optional<Centre> posB;
  bool collisionSituation = false; // chkCS
  double restitution = 1;          // sphere against sphere, 0 to 1
  double wallRestitution = 1;      // a sphere against a wall, 0 to 1
  std::string description;         // a note for people, shown and written back as it came

  bool operator==(const Scenario&) const = default;
};

// The ten parameter texts of a scenario as the input check reads them, and the other way:
// the one place where a scenario's fields meet the program's.
ParameterTexts parameterTextsOf(const Scenario& scenario);
void setParameterTexts(Scenario& scenario, const ParameterTexts& texts);

// Why a scenario could not be had.
enum class Problem {
  None,
  Unreadable, // the file could not be opened or read
  Invalid,    // not JSON, a wrong type, a newer format
};

struct ReadResult {
  Scenario scenario;
  Problem problem = Problem::None;
  std::string message; // what is wrong, when there is a problem

  bool ok() const { return problem == Problem::None; }
};

// Every key the format knows replaces that value of base; keys it does not know are left
// alone, so a sweep line can carry its own "id". A field text may also be given as a JSON
// number, which stands for the shortest text that reads back as the same double.
ReadResult fromJson(const nlohmann::json& value, const Scenario& base = {});

// JSON text that must be exactly one JSON value, nested at most kMaxJsonDepth deep, with
// nothing but white space after it; nothing when it is not, and then complaint says why
// ("not JSON: ..." with the line and column).
std::optional<nlohmann::json> readJson(std::string_view text, std::string& complaint);

// A scenario from JSON text, which must be exactly one JSON value.
ReadResult parseScenario(std::string_view text, const Scenario& base = {});

// The version a scenario is written as: the oldest that holds all of it.
int formatVersionOf(const Scenario& scenario);

// Every value, the texts as texts; a centre and the description only when they are set, a
// restitution only when it is below 1.
nlohmann::ordered_json toJson(const Scenario& scenario);

// toJson indented by two, with a final line end: the contents of a scenario file.
std::string toText(const Scenario& scenario);

} // namespace spherion::scenario
