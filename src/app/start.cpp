#include "start.h"

#include "application.h"
#include "desktop.h"
#include "program_icon.h"
#include "program_language.h"
#include "program_lookup.h"
#include "sim_state.h"
#include "spherion_version.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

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

bool Application::start()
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
  return true;
}

int runProgram(QApplication& qtApp)
{
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Two elastic spheres in a closed box."));
  parser.addHelpOption();
  const QCommandLineOption lang(QStringLiteral("lang"),
                                QStringLiteral("The language of the windows: ja or en "
                                               "(default: the desktop's)."),
                                QStringLiteral("language"));
  parser.addOption(lang);
  parser.process(qtApp); // exits on --help and on an unknown option
  std::optional<ProgramLanguage> asked;
  if (parser.isSet(lang)) {
    asked = languageFromOption(parser.value(lang));
    if (!asked) {
      std::fputs("spherion: --lang takes ja or en\n", stderr);
      return kExitUsage;
    }
  }
  installLanguage(qtApp, chooseLanguage(asked, QLocale::system()));

  QApplication::setWindowIcon(programIcon());
  SystemLauncher launcher;
  SystemMessages messages;
  SystemBeeper beeper;
  Application app(Desktop{launcher, messages, beeper});
  if (!app.start())
    return 1;
  return qtApp.exec();
}

} // namespace spherion
