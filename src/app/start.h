#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QApplication;

namespace spherion {

class ProcessLauncher;

inline constexpr const char* kVersionCheckTool = "revscan.exe";

// The version-check tool's arguments: the product and base names, then "major.minor".
QStringList versionCheckArguments();

// Starts the version-check tool minimised, without waiting and without looking at the
// outcome. The tool is looked for beside the program and on the search path, never in the
// current folder; where it is absent nothing is started.
void launchVersionCheck(ProcessLauncher& launcher);

// The exit status of a command line the program cannot make sense of.
inline constexpr int kExitUsage = 2;

// Help and misuse answered before any window system is opened, so they work without a
// display; the exit status, or nothing when the program is to start.
std::optional<int> answerWithoutDisplay(int& argc, char** argv);

// The program from start-up to its end, with the desktop's real services, in the Qt
// application the caller made; returns the exit status.
int runProgram(QApplication& qtApp);

} // namespace spherion
