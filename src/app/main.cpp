#include "application.h"
#include "desktop.h"
#include "program_icon.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  QApplication qtApp(argc, argv);
  QApplication::setWindowIcon(spherion::programIcon());
  spherion::SystemLauncher launcher;
  spherion::SystemMessages messages;
  spherion::SystemBeeper beeper;
  spherion::Application app(spherion::Desktop{launcher, messages, beeper});
  if (!app.start())
    return 1;
  return qtApp.exec();
}
