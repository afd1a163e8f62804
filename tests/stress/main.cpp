#include "protocol_check.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Clicks on disabled buttons and keys nobody takes are part of the stress; QTest's notes
  // about them are not news, every other message is kept and counted.
  spherion::stress::installMessageFilter();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
