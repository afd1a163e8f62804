#include "start.h"

#include "application.h"
#include "desktop.h"
#include "program_lookup.h"
#include "sim_state.h"
#include "spherion_version.h"

namespace spherion {

namespace {

constexpr const char* kBaseName = "spherion";

} // namespace

QStringList versionCheckArguments()
{
  return {QStringLiteral("%1(%2)").arg(QString::fromUtf8(version::kTitle),
                                       QLatin1String(kBaseName)),
          QStringLiteral("%1.%2").arg(version::kMajor).arg(version::kMinor)};
}

void launchVersionCheck(ProcessLauncher& launcher)
{
  // By full path: a bare name would let Windows start whatever lies in the current folder.
  const QString tool = findProgram(QLatin1String(kVersionCheckTool));
  if (tool.isEmpty())
    return;
  // Program and arguments apart, never through a shell.
  launcher.startDetached(tool, versionCheckArguments(), WindowMode::Minimised);
}

bool Application::start(const CommandLine& commandLine)
{
  launchVersionCheck(desktop_.launcher);

  // Pi, the step, the radii, the box (the trace surface's layout is made to its size, so it
  // is the same on every screen), and both starting places.
  applyStartupConstants(state_);
  createTraceWindow();
  createCollisionWindow();

  if (!loadModel())
    return false;

  enterPhase(RunPhase::Idle);
  showConfig();
  // A file that cannot be used has been reported; the program goes on with its defaults.
  if (commandLine.scenarioPath)
    openScenario(*commandLine.scenarioPath);
  return true;
}

} // namespace spherion
