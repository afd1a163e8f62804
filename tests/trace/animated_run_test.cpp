/*
 * Tests how an animated run starts and steps, against the fixture's fake host. Start must check
 * input first and, only if it is accepted, reset the counters, show the status window and open the
 * trace window with its timer. Each tick steps the state and redraws it, and stop toggles pause.
 * End unloads the window so the next start builds a new one. Expected pictures are rebuilt from
 * the same state with makeTraceImage and drawTrace and compared whole.
 */
#include "animated_run_fixture.h"

namespace spherion {
namespace {

TEST_F(AnimatedRunTest, TraceWindowExistsHiddenBeforeAnyRun)
{
  ASSERT_NE(run.window(), nullptr);
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(timer().isActive());
  EXPECT_TRUE(host.log.empty());
}

// Counters and flags are first set to non-zero values, so the test shows that start clears them
// yet keeps the positions.
TEST_F(AnimatedRunTest, StartOpensTheRunInOrder)
{
  const PixelPoint posA = s.a().position, posB = s.b().position;
  s.stepCount = 12;
  s.hitCountAB = 3;
  s.b().wallHits.y = 4;
  s.a().zWallFlag = true;

  run.start();

  EXPECT_EQ(host.log,
            (Log{"checkInput", "refreshStatus", "phase Animated run, running", "showStatus"}));
  EXPECT_GE(host.configShown, 1); // the set-up showed the normalised parameters
  EXPECT_TRUE(window().isVisible());
  expectButtons(true, true, true, "stop");
  EXPECT_TRUE(timer().isActive());
  EXPECT_EQ(s.stepCount, 0);
  EXPECT_EQ(s.hitCountAB, 0);
  EXPECT_EQ(s.b().wallHits.y, 0);
  EXPECT_EQ(s.a().position, posA);
  EXPECT_EQ(s.b().position, posB);
  // The host's default speed 50 along (1,1,1) gives each component 50/sqrt(3), about 28.87, once
  // the direction is normalised.
  EXPECT_NEAR(s.a().velocity.x, 50 / std::sqrt(3.0), 1e-12);
  // The window opens on the starting picture, with the flags cleared.
  EXPECT_FALSE(s.a().zWallFlag);
  EXPECT_EQ(window().picTrace()->image(), [&] {
    QImage expected = makeTraceImage(s.traceHalf, 1);
    drawTrace(expected, s);
    return expected;
  }());
}

// A refused check must change nothing: only "checkInput" is logged and stepCount stays 12.
TEST_F(AnimatedRunTest, RejectedInputStartsNothing)
{
  host.acceptInput = false;
  const PixelPoint posA = s.a().position;
  s.stepCount = 12;
  run.start();
  EXPECT_EQ(host.log, Log{"checkInput"});
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(timer().isActive());
  EXPECT_EQ(s.stepCount, 12);
  EXPECT_EQ(s.a().position, posA);
}

// Processing events right after start makes no step, because the first step waits for the timer's
// interval. The spy then waits up to 5 s, and the step count must equal the timeouts seen.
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
  const PixelPoint before = s.a().position;
  run.advanceOneTick();
  EXPECT_EQ(s.stepCount, 1);
  EXPECT_NE(s.a().position, before);
  QImage expected = makeTraceImage(s.traceHalf, 1);
  drawTrace(expected, s);
  EXPECT_EQ(window().picTrace()->image(), expected);
}

// The window's view draws every frame, and a switch shows at once on a paused picture.
TEST_F(AnimatedRunTest, FramesFollowTheWindowsView)
{
  // The options are set before start, to show that they outlast it; comparing with the default
  // options ensures the two views really differ.
  const TraceViewOptions arrows{TraceArrows::Velocity, true, TraceFrame::Box};
  const auto expected = [this](const TraceViewOptions& options) {
    QImage image = makeTraceImage(s.traceHalf, 1);
    drawTrace(image, s, options);
    return image;
  };
  window().setViewOptions(arrows);
  run.start();
  run.advanceOneTick();
  EXPECT_EQ(window().picTrace()->image(), expected(arrows));
  EXPECT_NE(window().picTrace()->image(), expected({}));

  // While paused, a change of view must redraw at once without taking a step.
  click(window().cmdStop());
  const TraceViewOptions seenFromCentre{TraceArrows::Momentum, false, TraceFrame::CentreOfMass};
  window().setViewOptions(seenFromCentre);
  EXPECT_EQ(window().picTrace()->image(), expected(seenFromCentre));
  EXPECT_EQ(s.stepCount, 1); // the run did not move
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

// Five ticks and a pause give real positions and wall counts. The test can then show that end
// leaves them alone and that the next start clears the counters but keeps the positions.
TEST_F(AnimatedRunTest, EndClosesTheRunAndTheNextRunStartsAfresh)
{
  run.start();
  for (int i = 0; i < 5; ++i)
    run.advanceOneTick();
  click(window().cmdStop()); // paused, caption "resume"
  const PixelPoint posA = s.a().position, posB = s.b().position;
  const std::int64_t hitsA = s.a().wallHits.x + s.a().wallHits.y + s.a().wallHits.z;

  QPointer<TraceWindow> old = run.window();
  const std::size_t mark = host.log.size();
  click(old->cmdEnd());
  EXPECT_EQ(since(mark), (Log{"phase Idle", "closeStatus", "showConfig"}));
  EXPECT_EQ(run.window(), nullptr);
  ASSERT_TRUE(old);
  EXPECT_FALSE(old->isVisible());
  EXPECT_FALSE(old->tmrTrace()->isActive());
  // Flushing deferred deletes makes the QPointer null only if the window was scheduled for
  // deletion, not just hidden.
  flushDeletes();
  EXPECT_TRUE(old.isNull()); // unloaded, not merely hidden
  // Nothing is written back by "end".
  EXPECT_EQ(s.a().position, posA);
  EXPECT_EQ(s.stepCount, 5);
  EXPECT_EQ(s.a().wallHits.x + s.a().wallHits.y + s.a().wallHits.z, hitsA);

  run.start();
  ASSERT_NE(run.window(), nullptr);
  EXPECT_TRUE(window().isVisible());
  expectButtons(true, true, true, "stop");
  EXPECT_TRUE(timer().isActive());
  EXPECT_EQ(s.a().position, posA);
  EXPECT_EQ(s.b().position, posB);
  EXPECT_EQ(s.stepCount, 0);
  EXPECT_EQ(s.hitCountAB, 0);
  EXPECT_EQ(s.a().wallHits.x + s.a().wallHits.y + s.a().wallHits.z, 0);
}

} // namespace
} // namespace spherion
