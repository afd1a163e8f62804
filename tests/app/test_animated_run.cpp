/*
 * Drives animated runs tick by tick through the fixture's direct timer signal and checks the trace
 * window, the status window and the configuration window after each one. The main test follows
 * sphere A at 90 px a step: 90 after one tick, then the third step is put back at the wall at
 * 212.5, and 122.5 after resuming. It then checks that "end" destroys both run windows, and that
 * the next start continues from there. Further tests cover "end" while paused, "quit" whether
 * paused or running, and the frames of the status and trace windows.
 */
#include "run_fixture.h"

#include "number_format.h"

#include <QApplication>
#include <QPointer>

#include <cmath>

namespace spherion::testing {
namespace {

// The colour picTrace shows at sphere A's projected centre; kLightRed is the one expected at B's.
const QColor kLightBlue(0, 0, 255);
const QColor kLightRed(255, 0, 0);

// True if any top-level widget with this object name is visible; run windows that still exist but
// are hidden count as not shown.
bool topLevelShown(const char* name)
{
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(name) && w->isVisible())
      return true;
  return false;
}

// Adds only the wall scenario; B keeps the default parameters.
class AnimatedRunTest : public RunTest {
protected:
  // A flies along x at 90 px a step and meets the wall x = 212.5 in the third step; B
  // drifts slowly and stays far from A.
  void typeWallRun() { typeSphere("A", "10.0", "300", {"1", "0", "0"}); }
};

TEST_F(AnimatedRunTest, StartTicksPauseResumeEndAndAStartFromWhereTheRunStopped)
{
  typeWallRun();
  click("cmdStart");
  EXPECT_TRUE(fakes.messages.boxes.empty());
  ASSERT_NE(trace(), nullptr);
  EXPECT_TRUE(trace()->isVisible());
  EXPECT_EQ(trace()->windowTitle(), "Spherion Sphere Trace");
  expectRunning();
  // One tick of the timer is one 0.1 s step of elapsed time.
  EXPECT_EQ(trace()->tmrTrace()->interval(), 100);

  // Until the first tick: the starting picture and nothing counted.
  EXPECT_EQ(app->state().stepCount, 0);
  // The status fields and the picture still hold the starting state because nothing has been
  // ticked yet.
  EXPECT_EQ(statusText("txtET"), "0.0");
  EXPECT_EQ(statusText("txtCOA(0)"), "0.0");
  EXPECT_EQ(traceColourAtSphere(true), kLightBlue);
  EXPECT_EQ(traceColourAtSphere(false), kLightRed);

  ASSERT_TRUE(tick());
  EXPECT_EQ(app->state().stepCount, 1);
  EXPECT_EQ(statusText("txtET"), "0.1");
  EXPECT_EQ(statusText("txtCOA(0)"), "90.0");
  // B moves on every tick as well; its x is compared with the state, formatted the way the status
  // window formats it.
  EXPECT_EQ(statusText("txtCOB(0)"), oneDecimal(app->state().b().position.x));
  EXPECT_NE(statusText("txtCOB(0)"), "0.0");
  EXPECT_EQ(traceColourAtSphere(true), kLightBlue);

  // Enter in a field presses "start" only while it is enabled: the run is not restarted.
  const TraceWindow* running = trace();
  // Start is disabled while a run is active, so Return must leave the same trace window and the
  // same step count.
  QTest::keyClick(field("txtMA"), Qt::Key_Return);
  EXPECT_EQ(trace(), running);
  EXPECT_EQ(app->state().stepCount, 1);
  EXPECT_EQ(statusText("txtET"), "0.1");

  // The third step reaches the wall: the counter, the position put back at the wall, and
  // the configuration window showing the reversed direction.
  ASSERT_TRUE(tick());
  ASSERT_TRUE(tick());
  EXPECT_EQ(statusText("txtET"), "0.3");
  EXPECT_EQ(statusText("txtCOA(0)"), "212.5");
  EXPECT_EQ(statusText("txtCTA(0)"), "1");
  EXPECT_EQ(statusText("txtCTA(1)"), "0");
  // The reflection at the wall is written back to the configuration window as a direction of -1
  // and an angle of 180.0.
  EXPECT_EQ(field("txtDA(0)")->text(), "-1.00000");
  EXPECT_EQ(field("txtAA(0)")->text(), "180.0");
  // A wall hit touches only A's wall counter; there is no A–B collision and so no beep.
  EXPECT_EQ(app->state().hitCountAB, 0);
  EXPECT_EQ(fakes.beeper.beeps, 0);

  // Pausing stops the timer and relabels the button, but the run still owns the windows: the run
  // buttons stay disabled and the status window cannot be closed.
  QTest::mouseClick(traceButton("cmdStop"), Qt::LeftButton);
  EXPECT_FALSE(timerRunning());
  EXPECT_EQ(traceButton("cmdStop")->text(), "resume");
  EXPECT_TRUE(traceButton("cmdEnd")->isEnabled());
  EXPECT_EQ(runButtons(), allRunButtons(false));
  EXPECT_FALSE(app->statusWindow()->closeButton()->isEnabled());

  QTest::mouseClick(traceButton("cmdStop"), Qt::LeftButton);
  expectRunning();
  ASSERT_TRUE(tick());
  EXPECT_EQ(statusText("txtET"), "0.4");
  // 212.5 − 90 = 122.5: the reversed direction survives pause and resume.
  EXPECT_EQ(statusText("txtCOA(0)"), "122.5");

  const auto fieldsAtEnd = configTexts();
  const PixelPoint posA = app->state().a().position;
  const PixelPoint posB = app->state().b().position;
  // QPointer turns null when the widget is deleted, so these show that "end" destroys the windows
  // rather than hiding them.
  const QPointer<TraceWindow> firstTrace = trace();
  const QPointer<StatusWindow> firstStatus = app->statusWindow();
  endRun();
  EXPECT_EQ(trace(), nullptr);
  EXPECT_TRUE(firstTrace.isNull());
  EXPECT_EQ(app->statusWindow(), nullptr);
  EXPECT_TRUE(firstStatus.isNull());
  EXPECT_FALSE(topLevelShown("frmTrace"));
  EXPECT_FALSE(topLevelShown("frmStatus"));
  EXPECT_EQ(runButtons(), allRunButtons(true));
  EXPECT_TRUE(config()->isVisible());
  EXPECT_EQ(configTexts(), fieldsAtEnd);
  EXPECT_EQ(app->state().a().position, posA);
  // "end" ends only the run, never the program.
  EXPECT_EQ(quits, 0);

  // The next run starts where this one stopped, with fresh counters, and goes on with the
  // motion the fields show.
  click("cmdStart");
  EXPECT_TRUE(fakes.messages.boxes.empty());
  ASSERT_NE(trace(), nullptr);
  EXPECT_NE(trace(), firstTrace.data());
  expectRunning();
  EXPECT_EQ(app->state().a().position, posA);
  EXPECT_EQ(app->state().b().position, posB);
  EXPECT_EQ(statusText("txtET"), "0.0");
  EXPECT_EQ(statusText("txtCTAB"), "0");
  EXPECT_EQ(statusText("txtCTA(0)"), "0");
  EXPECT_EQ(statusText("txtCOA(0)"), "122.5");
  EXPECT_EQ(field("txtDA(0)")->text(), "-1.00000");
  ASSERT_TRUE(tick());
  EXPECT_EQ(statusText("txtET"), "0.1");
  // 122.5 − 90 = 32.5: the new run keeps the reversed direction the fields show.
  EXPECT_EQ(statusText("txtCOA(0)"), "32.5");
}

// After a paused run is ended, a new start must come up running, with the button reading "stop",
// not "resume".
TEST_F(AnimatedRunTest, StopThenEndLeavesTheNextRunRunningAndQuitEndsTheProgram)
{
  click("cmdStart");
  QTest::mouseClick(traceButton("cmdStop"), Qt::LeftButton);
  ASSERT_EQ(traceButton("cmdStop")->text(), "resume");
  endRun();
  EXPECT_EQ(runButtons(), allRunButtons(true));

  click("cmdStart");
  expectRunning();
  ASSERT_TRUE(tick());
  EXPECT_EQ(quits, 0);

  QTest::mouseClick(traceButton("cmdQuit"), Qt::LeftButton);
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(timerRunning());
}

TEST_F(AnimatedRunTest, QuitWhilePausedEndsTheProgram)
{
  click("cmdStart");
  QTest::mouseClick(traceButton("cmdStop"), Qt::LeftButton);
  QTest::mouseClick(traceButton("cmdQuit"), Qt::LeftButton);
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(timerRunning());
}

TEST_F(AnimatedRunTest, ClosingTheStatusFrameDoesNothingAndClosingTheTraceFrameEndsTheRun)
{
  click("cmdStart");
  ASSERT_TRUE(tick());
  StatusWindow* status = app->statusWindow();
  ASSERT_NE(status, nullptr);
  // close() returns false because the status window refuses to close; flushing deferred deletes
  // shows that it was not scheduled for deletion either.
  EXPECT_FALSE(status->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app->statusWindow(), status);
  EXPECT_TRUE(status->isVisible());
  expectRunning();
  ASSERT_TRUE(tick());
  EXPECT_EQ(statusText("txtET"), "0.2");

  // Paused or running, the trace window's frame acts as "end".
  QTest::mouseClick(traceButton("cmdStop"), Qt::LeftButton);
  // Closing the trace window while it is paused behaves like "end": both run windows are gone and
  // the run buttons are enabled again.
  trace()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(trace(), nullptr);
  EXPECT_EQ(app->statusWindow(), nullptr);
  EXPECT_FALSE(topLevelShown("frmTrace"));
  EXPECT_FALSE(topLevelShown("frmStatus"));
  EXPECT_EQ(runButtons(), allRunButtons(true));
  EXPECT_EQ(quits, 0);

  click("cmdStart");
  expectRunning();
  // The pause label does not carry over into the next run.
  EXPECT_EQ(traceButton("cmdStop")->text(), "stop");
}

} // namespace
} // namespace spherion::testing
