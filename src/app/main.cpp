#include "start.h"
#include "whole_file.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  // Before anything is written: a file past `ulimit -f` is then a write that fails and is told.
  spherion::filewrite::ignoreFileSizeSignal();
  if (const std::optional<int> status = spherion::answerWithoutDisplay(argc, argv))
    return *status;
  QApplication qtApp(argc, argv);
  return spherion::runProgram(qtApp);
}
