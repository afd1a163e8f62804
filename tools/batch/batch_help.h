#pragma once

#include "core_language.h"

#include <optional>

namespace CLI {
class App;
}

namespace spherion::batch {

// The language --lang asks for (ja or en, the last one given), read before the options are
// parsed, since the help is written while they are; nothing for any other value or none.
std::optional<CoreLanguage> languageAsked(int argc, const char* const* argv);

// The help's own words in the language in place: CLI11's headings, the help option and the
// text after the options. Before any option is added, so that they join the translated group.
void speakHelpInLanguage(CLI::App& app);

} // namespace spherion::batch
