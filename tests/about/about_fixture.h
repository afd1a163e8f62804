// The version window opened through its launcher with fake desktop services.
#pragma once

#include "about_launcher.h"
#include "about_window.h"
#include "fake_registry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace spherion::testing {

// The registry key that the tests give a PATH value to, through the fake registry, before they
// open the window.
inline const QByteArray kMsinfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

inline QString text(QWidget* window, const char* name)
{
  const auto* label = window->findChild<QLabel*>(QLatin1String(name));
  // A missing label gives a text that names it, so a failed comparison shows which label was
  // absent.
  return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

inline QPushButton* buttonOf(QWidget* window, const char* name)
{
  return window->findChild<QPushButton*>(QLatin1String(name));
}

inline int openAboutWindows()
{
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Only visible windows with the version window's object name count, so a hidden window that is
    // still waiting for deletion does not.
    if (w->objectName() == QLatin1String("frmAbout") && w->isVisible()) {
      ++count;
    }
  }
  return count;
}

// Lets a closed window finish unloading.
inline void flushDeletes()
{
  // Objects passed to deleteLater are destroyed only when deferred-delete events are sent; this
  // sends them without running the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class AboutWindowTest : public ::testing::Test {
protected:
  AboutWindowTest() { programs.everyProgramStarts = true; }

  AboutWindow* open()
  {
    AboutWindow* window = launcher.show(&owner);
    // The window must be active so that key clicks sent to the focus widget reach it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
  }

  FakeRegistry registry;
  FakeLauncher programs;
  FakeMessages messages;
  FakeFiles files;
  QWidget owner;
  AboutLauncher launcher{SysInfoServices{
      registry, programs, messages, [this](const QString& path) { return files.exists(path); }}};
};

} // namespace spherion::testing
