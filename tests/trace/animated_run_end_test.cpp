// How an animated run ends or pauses: quit, collisions with and without the view, the frame.
#include "animated_run_fixture.h"

namespace spherion {
namespace {

// Both passes use one fixture and one run; endRun after each pass returns to idle, so the second
// start begins afresh. Whether running or paused, quit must log only "quit" and stop the timer.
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

// Head-on at 300 px/s, the spheres meet within tickUntilCollision's ten ticks. With no view
// wanted, the host is asked (chkCS) and the run goes on, timer and buttons unchanged.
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
  // The expected picture is rebuilt from the same state, so equality shows the collision tick drew
  // that state.
  QImage expected = makeTraceImage(s.traceHalf, 1);
  drawTrace(expected, s);
  EXPECT_EQ(window().picTrace()->image(), expected);

  // The yellow flag lasts one step: the next tick clears it.
  run.advanceOneTick();
  EXPECT_FALSE(s.hitFlagAB);
}

// Wanting the view stops the timer and disables stop and end until resumeAfterCollisionView
// restores both.
TEST_F(AnimatedRunTest, CollisionViewPausesTheRunUntilItCloses)
{
  aimHeadOn();
  host.wantCollisionView = true;
  run.start();
  tickUntilCollision();

  ASSERT_EQ(host.scenes.size(), 1u);
  const StepResult& step = host.scenes[0];
  EXPECT_TRUE(step.contact.touched());
  EXPECT_NE(step.prevA, s.a().position);    // the start of the step, for the "before" path
  EXPECT_DOUBLE_EQ(step.speedBeforeA, 300); // the speeds the view shows as "before"
  EXPECT_DOUBLE_EQ(step.speedBeforeB, 300);
  EXPECT_FALSE(timer().isActive());
  expectButtons(false, false, true, "stop");
  // The last two log entries are the phase change followed by the scene, in that order.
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
  // close() returns false, so the close is refused, yet the run still ends exactly as with "end",
  // and the window is hidden.
  EXPECT_FALSE(old->close());
  EXPECT_EQ(since(mark), (Log{"phase Idle", "closeStatus", "showConfig"}));
  EXPECT_EQ(run.window(), nullptr);
  EXPECT_FALSE(old->isVisible());

  // With run.window() null, a new start must build a working window again.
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
  // During the collision view a close request is ignored: nothing is logged and the window stays
  // shown.
  EXPECT_FALSE(window().close());
  EXPECT_TRUE(since(mark).empty());
  EXPECT_TRUE(window().isVisible());
  expectButtons(false, false, true, "stop");
}

} // namespace
} // namespace spherion
