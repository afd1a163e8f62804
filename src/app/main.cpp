#include "application.h"
#include "command_line.h"
#include "desktop.h"
#include "file_chooser.h"
#include "program_icon.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr int kExitUsage = 2;

} // namespace

int main(int argc, char* argv[])
{
  QApplication qtApp(argc, argv);
  const spherion::CommandLine commandLine =
      spherion::parseCommandLine(QCoreApplication::arguments());
  if (commandLine.action != spherion::CommandLine::Action::Run) {
    const bool help = commandLine.action == spherion::CommandLine::Action::ShowHelp;
    std::fputs(commandLine.text.toLocal8Bit().constData(), help ? stdout : stderr);
    return help ? 0 : kExitUsage;
  }
  QApplication::setWindowIcon(spherion::programIcon());
  spherion::SystemLauncher launcher;
  spherion::SystemMessages messages;
  spherion::SystemBeeper beeper;
  spherion::SystemFileChooser files;
  spherion::Application app(spherion::Desktop{launcher, messages, beeper, &files});
  if (!app.start(commandLine))
    return 1;
  return qtApp.exec();
}
