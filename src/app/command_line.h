#pragma once

#include "program_language.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace spherion {

// What the program is asked to do by its command line, the toolkit's own options already
// taken away.
struct CommandLine {
  enum class Action {
    Run,
    ShowHelp, // text holds the help
    Usage,    // text holds what is wrong, then the help
  };
  Action action = Action::Run;
  std::optional<QString> scenarioPath;     // opened once the program has started
  std::optional<ProgramLanguage> language; // --lang; else the desktop's
  QString text;
};

// arguments[0] is the program's name.
CommandLine parseCommandLine(const QStringList& arguments);

// The command line as main() gets it, before the toolkit has taken its own options away, read
// where the answer cannot depend on them: help asked for anywhere, or a line with no option
// unknown here (so none of the toolkit's). Otherwise nothing, and the toolkit reads it first.
std::optional<CommandLine> parseBeforeToolkit(const QStringList& arguments);

} // namespace spherion
