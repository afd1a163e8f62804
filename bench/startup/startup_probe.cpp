// The program's own start-up, with the real desktop services, up to the configuration
// window's first paint.
#include "application.h"
#include "desktop.h"
#include "first_paint.h"
#include "program_icon.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  QApplication qtApp(argc, argv);
  const spherion::bench::FirstPaint shown(QStringLiteral("frmConfig"));
  QApplication::setWindowIcon(spherion::programIcon());
  spherion::SystemLauncher launcher;
  spherion::SystemMessages messages;
  spherion::SystemBeeper beeper;
  spherion::Application app(spherion::Desktop{launcher, messages, beeper});
  if (!app.start())
    return 1;
  return qtApp.exec();
}
