#pragma once

#include <QString>
#include <QStringList>

namespace spherion {

class Application;
class ProcessLauncher;

inline constexpr const char* kVersionCheckTool = "revscan.exe";

// The version-check tool's arguments: the product and base names, then "major.minor".
QStringList versionCheckArguments();

// Starts the version-check tool minimised, without waiting and without looking at the
// outcome. The tool is looked for beside the program and on the search path, never in the
// current folder; where it is absent nothing is started.
void launchVersionCheck(ProcessLauncher& launcher);

// Start-up: the constants and the starting places of the spheres, the version check, the
// hidden trace and collision windows, the wireframe model, the buttons, and the
// configuration window shown. False when the model file cannot be used: the error has been
// shown and the program is to end before any window appears.
bool Main(Application& app);

} // namespace spherion
