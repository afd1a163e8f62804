// The program's own start-up, with the real desktop services, up to the configuration
// window's first paint.
#include "first_paint.h"
#include "start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  QApplication qtApp(argc, argv);
  const spherion::bench::FirstPaint shown(QStringLiteral("frmConfig"));
  return spherion::runProgram(qtApp);
}
