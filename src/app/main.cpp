#include "application.h"
#include "desktop.h"
#include "start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  QApplication qtApp(argc, argv);
  spherion::SystemLauncher launcher;
  spherion::SystemMessages messages;
  spherion::SystemBeeper beeper;
  spherion::Application app(spherion::Desktop{launcher, messages, beeper});
  spherion::Main(app);
  return qtApp.exec();
}
