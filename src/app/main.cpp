#include "start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  if (const std::optional<int> status = spherion::answerWithoutDisplay(argc, argv))
    return *status;
  QApplication qtApp(argc, argv);
  return spherion::runProgram(qtApp);
}
