#include "start.h"

#include "application.h"
#include "command_line.h"
#include "config_input.h"
#include "desktop.h"
#include "file_chooser.h"
#include "focus_ring.h"
#include "program_icon.h"
#include "program_language.h"
#include "program_lookup.h"
#include "scenario_files.h"
#include "sim_state.h"
#include "spherion_version.h"

#include <QApplication>

#include <cstdio>

namespace spherion {

namespace {

constexpr const char* kBaseName = "spherion";

// Help on stdout, ending well; a complaint on stderr. Both in the language the line asks for,
// else the desktop's: the line is read again once that language is in place.
int answer(QCoreApplication& app, const CommandLine& early)
{
  installLanguage(app, chooseLanguage(early.language, QLocale::system()));
  const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments());
  const bool help = commandLine.action == CommandLine::Action::ShowHelp;
  std::fputs(commandLine.text.toLocal8Bit().constData(), help ? stdout : stderr);
  return help ? 0 : kExitUsage;
}

} // namespace

QStringList versionCheckArguments()
{
  return {
      QStringLiteral("%1(%2)").arg(QString::fromUtf8(version::kTitle), QLatin1String(kBaseName)),
      QStringLiteral("%1.%2").arg(version::kMajor).arg(version::kMinor)};
}

void launchVersionCheck(ProcessLauncher& launcher)
{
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
  input_->showConfig();
  // A file that cannot be used has been reported; the program goes on with its defaults. The
  // terminal that named it, if any, hears of it too.
  if (commandLine.scenarioPath)
    scenarios_->open(*commandLine.scenarioPath, ScenarioFiles::Told::AlsoOnTerminal);
  return true;
}

std::optional<int> answerWithoutDisplay(int& argc, char** argv)
{
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments.append(QString::fromLocal8Bit(argv[i]));
  const std::optional<CommandLine> early = parseBeforeToolkit(arguments);
  if (!early || early->action == CommandLine::Action::Run)
    return std::nullopt;
  // A core application only, for the program's name in the usage and its translation.
  QCoreApplication core(argc, argv);
  return answer(core, parseBeforeToolkit(QCoreApplication::arguments()).value_or(*early));
}

int runProgram(QApplication& qtApp)
{
  const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments());
  if (commandLine.action != CommandLine::Action::Run)
    return answer(qtApp, commandLine);
  installLanguage(qtApp, chooseLanguage(commandLine.language, QLocale::system()));

  QApplication::setWindowIcon(programIcon());
  ui::installFocusRing();
  SystemLauncher launcher;
  SystemMessages messages;
  SystemBeeper beeper;
  SystemFileChooser files;
  Application app(Desktop{launcher, messages, beeper, &files});
  if (!app.start(commandLine))
    return 1;
  return qtApp.exec();
}

} // namespace spherion
