#include "start.h"

#include "application.h"
#include "desktop.h"
#include "sim_state.h"
#include "spherion_version.h"
#include "surface_layout.h"

#include <cmath>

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
  // Program and arguments apart, never through a shell.
  launcher.startDetached(QLatin1String(kVersionCheckTool), versionCheckArguments(),
                         WindowMode::Minimised);
}

void Main(Application& app)
{
  SimState& s = app.state();
  s.PI = 4 * std::atan(1.0);
  launchVersionCheck(app.desktop().launcher);

  // The step, the radii, the box from the trace surface's width, and both starting places.
  // The trace window itself is created hidden here once the animated run is part of the
  // program; the box size does not depend on it.
  applyStartupConstants(s);

  // The collision view's surface and the wireframe model ("planets2.csv") are set up here
  // once the collision view is part of the program.
  s.drawHalf = layout::kDrawHalf;

  app.setConfigButtonsEnabled(true);
  app.showConfig();
}

} // namespace spherion
