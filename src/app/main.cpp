#include "application.h"
#include "desktop.h"
#include "program_icon.h"
#include "start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  QApplication qtApp(argc, argv);
  QApplication::setWindowIcon(spherion::programIcon());
  spherion::SystemLauncher launcher;
  spherion::SystemMessages messages;
  spherion::SystemBeeper beeper;
  spherion::Application app(spherion::Desktop{launcher, messages, beeper});
  if (!spherion::Main(app))
    return 1;
  return qtApp.exec();
}
