#include "about_launcher.h"
#include "about_window.h"
#include "box_driver.h"
#include "fake_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace spherion::testing {
namespace {

// The real box, closed by the user after something (a screen reader, the task bar) asked
// the version window to close while the box was up.
TEST(AboutWindowUnderItsBox, ClosingTheWindowWhileItsSystemInformationBoxIsOpenWaitsForTheBox)
{
  FakeRegistry registry;
  FakeLauncher programs;
  SystemMessages messages;
  AboutLauncher launcher{SysInfoServices{registry, programs, messages}};
  QWidget owner;
  QPointer<AboutWindow> window = launcher.show(&owner);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

  bool boxSeen = false, aliveMeanwhile = false;
  const auto watch = whileABoxRuns(
      [&] {
        boxSeen = true;
        window->close();
      },
      [&] { aliveMeanwhile = window && window->isVisible(); });
  QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);

  EXPECT_TRUE(boxSeen);
  EXPECT_TRUE(aliveMeanwhile);
  ASSERT_FALSE(window.isNull());
  // Once the box is answered the window closes as asked, and can be opened again.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(launcher.window(), nullptr);
  EXPECT_NE(launcher.show(&owner), nullptr);
}

} // namespace
} // namespace spherion::testing
