#include "animated_run.h"
#include "event_log.h"

#include "fake_run_host.h"
#include "sim_state.h"
#include "trace_draw.h"
#include "trace_surface.h"
#include "trace_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace spherion {
namespace {

using Log = std::vector<std::string>;

class AnimatedRunTest : public testing::Test {
protected:
  AnimatedRunTest()
  {
    applyStartupConstants(s);
    host.run = &run;
  }
  ~AnimatedRunTest() override { flushDeletes(); }

  static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  TraceWindow& window()
  {
    TraceWindow* w = run.window();
    if (!w)
      throw std::runtime_error("no trace window");
    return *w;
  }
  QTimer& timer() { return *window().tmrTrace(); }
  void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // The log from `from` on.
  Log since(std::size_t from) const { return Log(host.log.begin() + from, host.log.end()); }

  // A and B head-on along y at 300 px/s: they meet in the second step.
  void aimHeadOn()
  {
    host.speedA = host.speedB = 300;
    host.dirA = {0, 0, -1, 0};
    host.dirB = {0, 0, 1, 0};
  }

  // Ticks until the spheres have collided once; the log position of that tick.
  std::size_t tickUntilCollision()
  {
    for (int i = 0; i < 10; ++i) {
      const std::size_t before = host.log.size();
      run.advanceOneTick();
      if (s.hitCountAB > 0)
        return before;
    }
    throw std::runtime_error("no collision");
  }

  void expectButtons(bool stop, bool end, bool quit, const char* caption)
  {
    EXPECT_EQ(window().cmdStop()->isEnabled(), stop);
    EXPECT_EQ(window().cmdEnd()->isEnabled(), end);
    EXPECT_EQ(window().cmdQuit()->isEnabled(), quit);
    EXPECT_EQ(window().cmdStop()->text(), caption);
  }

  SimState s;
  test::FakeRunHost host{s};
  EventLog events;
  AnimatedRun run{s, host, events};
};

TEST_F(AnimatedRunTest, TraceWindowExistsHiddenBeforeAnyRun)
{
  ASSERT_NE(run.window(), nullptr);
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(timer().isActive());
  EXPECT_TRUE(host.log.empty());
}

TEST_F(AnimatedRunTest, StartOpensTheRunInOrder)
{
  const MagVector posA = s.posA, posB = s.posB;
  s.stepCount = 12;
  s.hitCountAB = 3;
  s.wallHitsB[2] = 4;
  s.zWallFlagA = true;

  run.start();

  EXPECT_EQ(host.log,
            (Log{"checkInput", "refreshStatus", "phase Animated run, running", "showStatus"}));
  EXPECT_GE(host.configShown, 1); // the set-up showed the normalised parameters
  EXPECT_TRUE(window().isVisible());
  expectButtons(true, true, true, "stop");
  EXPECT_TRUE(timer().isActive());
  EXPECT_EQ(s.stepCount, 0);
  EXPECT_EQ(s.hitCountAB, 0);
  EXPECT_EQ(s.wallHitsB[2], 0);
  EXPECT_EQ(s.posA, posA);
  EXPECT_EQ(s.posB, posB);
  EXPECT_NEAR(s.velA[1], 50 / std::sqrt(3.0), 1e-12);
  // The window opens on the starting picture, with the flags cleared.
  EXPECT_FALSE(s.zWallFlagA);
  EXPECT_EQ(window().picTrace()->image(), [&] {
    QImage expected = makeTraceImage(s.traceHalf, 1);
    drawTrace(expected, s);
    return expected;
  }());
}

TEST_F(AnimatedRunTest, RejectedInputStartsNothing)
{
  host.acceptInput = false;
  const MagVector posA = s.posA;
  s.stepCount = 12;
  run.start();
  EXPECT_EQ(host.log, Log{"checkInput"});
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(timer().isActive());
  EXPECT_EQ(s.stepCount, 12);
  EXPECT_EQ(s.posA, posA);
}

TEST_F(AnimatedRunTest, FirstStepComesFromTheTimer)
{
  run.start();
  QCoreApplication::processEvents();
  EXPECT_EQ(s.stepCount, 0);

  const std::size_t mark = host.log.size();
  QSignalSpy ticks(&timer(), &QTimer::timeout);
  ASSERT_TRUE(ticks.wait(5000));
  EXPECT_EQ(s.stepCount, ticks.count());
  EXPECT_EQ(since(mark), Log{"refreshStatus"});
}

TEST_F(AnimatedRunTest, TickDrawsTheStateAfterTheStep)
{
  run.start();
  const MagVector before = s.posA;
  run.advanceOneTick();
  EXPECT_EQ(s.stepCount, 1);
  EXPECT_NE(s.posA, before);
  QImage expected = makeTraceImage(s.traceHalf, 1);
  drawTrace(expected, s);
  EXPECT_EQ(window().picTrace()->image(), expected);
}

TEST_F(AnimatedRunTest, StopAndResumeToggleTimerAndCaption)
{
  run.start();
  click(window().cmdStop());
  EXPECT_FALSE(timer().isActive());
  expectButtons(true, true, true, "resume");
  click(window().cmdStop());
  EXPECT_TRUE(timer().isActive());
  expectButtons(true, true, true, "stop");
}

TEST_F(AnimatedRunTest, EndClosesTheRunAndTheNextRunStartsAfresh)
{
  run.start();
  for (int i = 0; i < 5; ++i)
    run.advanceOneTick();
  click(window().cmdStop()); // paused, caption "resume"
  const MagVector posA = s.posA, posB = s.posB;
  const std::int64_t hitsA = s.wallHitsA[1] + s.wallHitsA[2] + s.wallHitsA[3];

  QPointer<TraceWindow> old = run.window();
  const std::size_t mark = host.log.size();
  click(old->cmdEnd());
  EXPECT_EQ(since(mark), (Log{"phase Idle", "closeStatus", "showConfig"}));
  EXPECT_EQ(run.window(), nullptr);
  ASSERT_TRUE(old);
  EXPECT_FALSE(old->isVisible());
  EXPECT_FALSE(old->tmrTrace()->isActive());
  flushDeletes();
  EXPECT_TRUE(old.isNull()); // unloaded, not merely hidden
  // Nothing is written back by "end".
  EXPECT_EQ(s.posA, posA);
  EXPECT_EQ(s.stepCount, 5);
  EXPECT_EQ(s.wallHitsA[1] + s.wallHitsA[2] + s.wallHitsA[3], hitsA);

  run.start();
  ASSERT_NE(run.window(), nullptr);
  EXPECT_TRUE(window().isVisible());
  expectButtons(true, true, true, "stop");
  EXPECT_TRUE(timer().isActive());
  EXPECT_EQ(s.posA, posA);
  EXPECT_EQ(s.posB, posB);
  EXPECT_EQ(s.stepCount, 0);
  EXPECT_EQ(s.hitCountAB, 0);
  EXPECT_EQ(s.wallHitsA[1] + s.wallHitsA[2] + s.wallHitsA[3], 0);
}

TEST_F(AnimatedRunTest, QuitEndsTheProgramFromEveryPhase)
{
  for (const bool pause : {false, true}) {
    SCOPED_TRACE(pause ? "paused" : "running");
    run.start();
    if (pause)
      click(window().cmdStop());
    const std::size_t mark = host.log.size();
    click(window().cmdQuit());
    EXPECT_EQ(since(mark), Log{"quit"});
    EXPECT_FALSE(timer().isActive());
    run.endRun();
  }
}

TEST_F(AnimatedRunTest, CollisionWithoutTheViewGoesOn)
{
  aimHeadOn();
  run.start();
  const std::size_t mark = tickUntilCollision();
  EXPECT_EQ(since(mark), (Log{"beep", "refreshStatus", "showContacts", "chkCS"}));
  ASSERT_EQ(host.contacts.size(), 1u);
  EXPECT_TRUE(host.contacts[0].touched());
  EXPECT_TRUE(host.scenes.empty());
  EXPECT_TRUE(timer().isActive());
  expectButtons(true, true, true, "stop");
  // The frame drawn in the collision tick shows both spheres yellow.
  EXPECT_TRUE(s.hitFlagAB);
  QImage expected = makeTraceImage(s.traceHalf, 1);
  drawTrace(expected, s);
  EXPECT_EQ(window().picTrace()->image(), expected);

  run.advanceOneTick();
  EXPECT_FALSE(s.hitFlagAB);
}

TEST_F(AnimatedRunTest, CollisionViewPausesTheRunUntilItCloses)
{
  aimHeadOn();
  host.wantCollisionView = true;
  run.start();
  tickUntilCollision();

  ASSERT_EQ(host.scenes.size(), 1u);
  const StepResult& step = host.scenes[0];
  EXPECT_TRUE(step.contact.touched());
  EXPECT_NE(step.prevA, s.posA); // the start of the step, for the "before" path
  EXPECT_DOUBLE_EQ(step.speedBeforeA, 300); // the speeds the view shows as "before"
  EXPECT_DOUBLE_EQ(step.speedBeforeB, 300);
  EXPECT_FALSE(timer().isActive());
  expectButtons(false, false, true, "stop");
  EXPECT_EQ(since(host.log.size() - 2), (Log{"phase Collision view", "showCollisionScene"}));

  run.resumeAfterCollisionView();
  EXPECT_TRUE(timer().isActive());
  expectButtons(true, true, true, "stop");
}

TEST_F(AnimatedRunTest, QuitStillWorksDuringTheCollisionView)
{
  aimHeadOn();
  host.wantCollisionView = true;
  run.start();
  tickUntilCollision();
  click(window().cmdQuit());
  EXPECT_EQ(host.log.back(), "quit");
}

TEST_F(AnimatedRunTest, ClosingTheFrameEndsTheRun)
{
  run.start();
  click(window().cmdStop());
  const std::size_t mark = host.log.size();
  QPointer<TraceWindow> old = run.window();
  EXPECT_FALSE(old->close());
  EXPECT_EQ(since(mark), (Log{"phase Idle", "closeStatus", "showConfig"}));
  EXPECT_EQ(run.window(), nullptr);
  EXPECT_FALSE(old->isVisible());

  run.start();
  expectButtons(true, true, true, "stop");
}

TEST_F(AnimatedRunTest, ClosingTheFrameDuringTheCollisionViewDoesNothing)
{
  aimHeadOn();
  host.wantCollisionView = true;
  run.start();
  tickUntilCollision();
  const std::size_t mark = host.log.size();
  EXPECT_FALSE(window().close());
  EXPECT_TRUE(since(mark).empty());
  EXPECT_TRUE(window().isVisible());
  expectButtons(false, false, true, "stop");
}

} // namespace
} // namespace spherion
