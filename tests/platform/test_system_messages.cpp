#include "desktop.h"
#include "nested_loop_guard.h"
#include "program_style.h"
#include "program_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace spherion {
namespace {

// While the real box runs its own event loop: `meanwhile` acts on the parent, the state
// is looked at, and then the box is answered as the user would.
struct WhileTheBoxRuns {
  std::function<void()> meanwhile;
  std::function<void()> look;
  bool boxSeen = false;
  QTimer poll{};

  void arm()
  {
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [this] {
      if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        return;
      poll.stop();
      boxSeen = true;
      meanwhile();
      // The window's own deferred deletion, if any, gets its chance before the answer.
      QTimer::singleShot(0, [this] {
        look();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
          box->button(QMessageBox::Ok)->click();
      });
    });
    poll.start();
  }
};

void flushEvents()
{
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window that deletes itself when closed, as the version window does, closed while its
// own box is up: it must outlive the box, and close once the box is answered.
TEST(SystemMessages, AWindowClosedUnderItsOwnBoxClosesOnlyAfterTheBox)
{
  for (const bool errorIcon : {false, true}) {
    SystemMessages messages;
    QPointer<QDialog> window = new QDialog;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    bool aliveMeanwhile = false, visibleMeanwhile = false;
    WhileTheBoxRuns run{[&] { window->close(); },
                        [&] {
                          aliveMeanwhile = !window.isNull();
                          visibleMeanwhile = window && window->isVisible();
                        }};
    run.arm();
    if (errorIcon)
      messages.error(window, QStringLiteral("error"), QStringLiteral("text"));
    else
      messages.message(window, QStringLiteral("title"), QStringLiteral("text"));

    EXPECT_TRUE(run.boxSeen);
    EXPECT_TRUE(aliveMeanwhile);
    EXPECT_TRUE(visibleMeanwhile);
    ASSERT_FALSE(window.isNull()) << "deleted under the handler that showed the box";
    // The close was held back, not dropped.
    flushEvents();
    EXPECT_TRUE(window.isNull());
    delete window.data();
  }
}

// A deleteLater that comes due while the box runs waits as well.
TEST(SystemMessages, AWindowDeletedLaterUnderItsBoxGoesAfterTheBox)
{
  SystemMessages messages;
  QPointer<QWidget> window = new QWidget;
  auto* child = new QWidget(window);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

  bool aliveMeanwhile = false;
  WhileTheBoxRuns run{[&] { window->deleteLater(); }, [&] { aliveMeanwhile = !window.isNull(); }};
  run.arm();
  messages.message(child, QStringLiteral("title"), QStringLiteral("text"));

  EXPECT_TRUE(run.boxSeen);
  EXPECT_TRUE(aliveMeanwhile);
  ASSERT_FALSE(window.isNull());
  flushEvents();
  EXPECT_TRUE(window.isNull());
  delete window.data();
}

// Qt drops a repeated deleteLater() of a window that has other events waiting; the held
// deletion must still happen once the box is answered.
TEST(SystemMessages, AWindowDeletedLaterUnderItsBoxGoesAfterItEvenWithOtherEventsWaiting)
{
  SystemMessages messages;
  QPointer<QWidget> window = new QWidget;
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

  WhileTheBoxRuns run{[&] { window->deleteLater(); },
                      [&] { QCoreApplication::postEvent(window, new QEvent(QEvent::User)); }};
  run.arm();
  messages.message(window, QStringLiteral("title"), QStringLiteral("text"));

  EXPECT_TRUE(run.boxSeen);
  ASSERT_FALSE(window.isNull());
  flushEvents();
  EXPECT_TRUE(window.isNull());
  delete window.data();
}

// A question is a real box with Yes and No, No the default: Enter alone declines.
TEST(SystemMessages, AQuestionIsAnsweredYesOrNoWithNoTheDefault)
{
  SystemMessages messages;
  QWidget window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const bool yes : {true, false}) {
    QString text;
    bool noIsDefault = false;
    WhileTheBoxRuns run{[] {},
                        [&] {
                          auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                          text = box->text();
                          noIsDefault = static_cast<QAbstractButton*>(box->defaultButton()) ==
                                        box->button(QMessageBox::No);
                          if (yes)
                            box->button(QMessageBox::Yes)->click();
                          else
                            QTest::keyClick(box, Qt::Key_Return);
                        }};
    run.arm();
    EXPECT_EQ(messages.question(&window, QStringLiteral("title"), QStringLiteral("replace?")), yes);
    EXPECT_TRUE(run.boxSeen);
    EXPECT_EQ(text, QStringLiteral("replace?"));
    EXPECT_TRUE(noIsDefault);
  }
}

TEST(NestedLoopGuard, NestedGuardsHoldTheDeletionUntilTheOuterOneGoes)
{
  QPointer<QWidget> window = new QWidget;
  {
    const NestedLoopGuard outer(window);
    {
      const NestedLoopGuard inner(window);
      window->deleteLater();
      flushEvents();
    }
    flushEvents();
    EXPECT_FALSE(window.isNull());
  }
  flushEvents();
  EXPECT_TRUE(window.isNull());
  delete window.data();
}

// A program window only reports a close; its owner hears of it once the box is gone.
TEST(SystemMessages, AProgramWindowsCloseRequestArrivesAfterTheBox)
{
  SystemMessages messages;
  ProgramWindow window(QStringLiteral("frmTest"), QStringLiteral("Test"),
                       ui::twipRect(450, 615, 3000, 1500));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QSignalSpy requests(&window, &ProgramWindow::closeRequested);

  int requestsMeanwhile = -1;
  WhileTheBoxRuns run{[&] { window.close(); }, [&] { requestsMeanwhile = requests.count(); }};
  run.arm();
  messages.error(&window, QStringLiteral("error"), QStringLiteral("text"));

  EXPECT_TRUE(run.boxSeen);
  EXPECT_EQ(requestsMeanwhile, 0);
  flushEvents();
  EXPECT_EQ(requests.count(), 1);
  EXPECT_TRUE(window.isVisible());
}

TEST(NestedLoopGuard, NestedGuardsHoldTheCloseUntilTheOuterOneGoes)
{
  QPointer<QWidget> window = new QWidget;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  {
    const NestedLoopGuard outer(window);
    {
      const NestedLoopGuard inner(window);
      EXPECT_FALSE(window->close());
    }
    flushEvents(); // the inner guard hands the close on, and the outer one holds it
    EXPECT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
  }
  flushEvents();
  EXPECT_TRUE(window.isNull());
  delete window.data();
}

TEST(NestedLoopGuard, WithoutARequestNothingHappensAfterwards)
{
  QWidget window;
  window.show();
  {
    const NestedLoopGuard guard(&window);
  }
  flushEvents();
  EXPECT_TRUE(window.isVisible());
  const NestedLoopGuard none(nullptr);
}

} // namespace
} // namespace spherion
