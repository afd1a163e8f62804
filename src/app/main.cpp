#include "start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  QApplication qtApp(argc, argv);
  return spherion::runProgram(qtApp);
}
