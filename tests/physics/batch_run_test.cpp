#include "batch_run.h"
#include "motion_setup.h"
#include "parameter_check.h"
#include "physics_test_support.h"
#include "run_start.h"
#include "status_texts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace spherion {
namespace {

using test::startedState;

// Counts what a run shows: set-ups, steps without contact, impacts.
using test::CountingHooks;

struct BatchFixture {
  SimState s = startedState();
  CountingHooks hooks;
  BatchOutcome outcome;
};

// The simulation button: check, snapshot and set-up, then the loop.
void runFromTexts(BatchFixture& run, const ParameterTexts& texts)
{
  ASSERT_EQ(checkParameters(run.s, texts), std::nullopt);
  beginBatchRun(run.s, run.hooks.setUpObserver());
  run.outcome = runBatch(run.s, run.hooks);
}

TEST(BatchRun, SpheresAtRestRunExactly6000Steps)
{
  BatchFixture run;
  ParameterTexts texts;
  texts.speedA = texts.speedB = "0";
  runFromTexts(run, texts);
  EXPECT_EQ(run.outcome.end, BatchEnd::StepLimit);
  EXPECT_EQ(run.s.stepCount, 6000);
  EXPECT_EQ(run.hooks.wallSteps, 6000);
  EXPECT_EQ(run.s.hitCountAB, 0);
  EXPECT_EQ(run.s.a().position, (Vec3{0, 111.25, 0}));
  EXPECT_EQ(run.s.b().position, (Vec3{0, -111.25, 0}));
  const StatusTexts st = statusTexts(run.s);
  EXPECT_EQ(st.txtET, "600.0");
  EXPECT_EQ(st.txtCTAB, "0");
  EXPECT_EQ(st.txtCOA, (TextTriple{"0.0", "111.3", "0.0"}));
  EXPECT_EQ(st.txtCOB, (TextTriple{"0.0", "-111.3", "0.0"}));
}

// A on its own level along x, B on another along z: they never meet, and both keep
// rebounding for the whole 6000 steps, inside the box.
TEST(BatchRun, MovingSpheresWithoutContactStopAtTheLimit)
{
  BatchFixture run;
  ParameterTexts texts;
  texts.dirA = {"1", "0", "0"};
  texts.dirB = {"0", "0", "-1"};
  runFromTexts(run, texts);
  EXPECT_EQ(run.outcome.end, BatchEnd::StepLimit);
  EXPECT_EQ(run.s.stepCount, 6000);
  EXPECT_EQ(run.s.hitCountAB, 0);
  // A rebound drops the rest of its step. A, 15 px a step, first reaches the plane 212.5
  // away in step 15, then every 29 steps (425 / 15 rounded up): 207 rebounds by step 6000.
  // B, 9 px a step, in step 24, then every 48: 125.
  EXPECT_EQ(run.s.a().wallHits.x, 207);
  EXPECT_EQ(run.s.b().wallHits.z, 125);
  EXPECT_EQ(
      run.s.a().wallHits.y + run.s.a().wallHits.z + run.s.b().wallHits.x + run.s.b().wallHits.y, 0);
  for (Axis k : kAxes) {
    EXPECT_LE(std::fabs(run.s.a().position[k]), 212.5);
    EXPECT_LE(std::fabs(run.s.b().position[k]), 212.5);
  }
  EXPECT_EQ(run.s.a().position.y, 111.25);
  // One set-up at the start and one per rebound.
  EXPECT_EQ(run.hooks.observer.shown.size(), 1u + 207u + 125u);
}

TEST(BatchRun, CollisionInTheFirstStepEndsTheRun)
{
  BatchFixture run;
  run.s.a().position = {0, 15, 0};
  run.s.b().position = {0, -15, 0};
  ParameterTexts texts;
  texts.dirA = {"0", "-1", "0"};
  texts.dirB = {"0", "1", "0"};
  runFromTexts(run, texts);
  EXPECT_EQ(run.outcome.end, BatchEnd::Collision);
  EXPECT_EQ(run.s.stepCount, 1);
  EXPECT_EQ(run.s.hitCountAB, 1);
  EXPECT_EQ(run.hooks.impacts, 1);
  EXPECT_EQ(run.hooks.wallSteps, 0);
  // Gap 30 closing at 24 a step: they touch 20 apart after 10/24 of it.
  EXPECT_NEAR(run.outcome.contact.contactA.y, 15 - 15 * 10.0 / 24, 1e-12);
  EXPECT_NEAR(run.outcome.contact.contactB.y, -15 + 9 * 10.0 / 24, 1e-12);
  for (Axis k : kAxes) {
    EXPECT_EQ(run.s.a().position[k], run.outcome.contact.contactA[k]);
    EXPECT_EQ(run.s.b().position[k], run.outcome.contact.contactB[k]);
  }
  const ContactTexts ct = contactTexts(run.outcome.contact);
  EXPECT_EQ(ct.txtCOABA, (TextTriple{"0.0", "8.8", "0.0"}));
  EXPECT_EQ(ct.txtCOABB, (TextTriple{"0.0", "-11.3", "0.0"}));
  EXPECT_EQ(statusTexts(run.s).txtET, "0.1");
  // Equal masses head on: the velocities along y are exchanged.
  EXPECT_NEAR(run.s.a().velocity.y, 30, 1e-12);
  EXPECT_NEAR(run.s.b().velocity.y, -50, 1e-12);
}

// In the collision step the walls are not looked at, even by a sphere past a plane.
TEST(BatchRun, CollisionStepIgnoresTheWalls)
{
  BatchFixture run;
  run.s.a().position = {205, 15, 0};
  run.s.b().position = {205, -15, 0};
  ParameterTexts texts;
  texts.speedA = "60";
  texts.dirA = {"1", "-1", "0"};
  texts.dirB = {"0", "1", "0"};
  runFromTexts(run, texts);
  ASSERT_EQ(run.outcome.end, BatchEnd::Collision);
  EXPECT_EQ(run.s.stepCount, 1);
  EXPECT_EQ(run.s.a().wallHits, (WallCounts{0, 0, 0}));
}

TEST(BatchRun, LeavesTheAnimatedRunsFlagsAlone)
{
  for (bool collide : {false, true}) {
    BatchFixture run;
    run.s.hitFlagAB = true;
    run.s.a().zWallFlag = false;
    run.s.b().zWallFlag = true;
    ParameterTexts texts;
    if (collide) {
      run.s.a().position = {0, 15, 0};
      run.s.b().position = {0, -15, 0};
      texts.dirA = {"0", "-1", "0"};
      texts.dirB = {"0", "1", "0"};
    } else {
      texts.dirA = {"0", "0", "1"}; // z rebounds would set A's flag in an animated run
      texts.dirB = {"1", "0", "0"};
    }
    runFromTexts(run, texts);
    EXPECT_EQ(run.outcome.end, collide ? BatchEnd::Collision : BatchEnd::StepLimit);
    EXPECT_TRUE(run.s.hitFlagAB);
    EXPECT_FALSE(run.s.a().zWallFlag);
    EXPECT_TRUE(run.s.b().zWallFlag);
  }
}

// The snapshot holds the entered values before the set-up; written back, a second run from
// the same fields gives the same result, bit for bit.
TEST(BatchRun, SnapshotRestoresTheStartAndRunsRepeat)
{
  BatchFixture run;
  ParameterTexts texts;
  texts.massA = "3.3";
  texts.speedA = "47.1";
  texts.dirA = {"0.3", "-2", "7.7"};
  texts.dirB = {"2", "0", "0"};
  const PixelPoint startA = run.s.a().position;
  runFromTexts(run, texts);
  EXPECT_EQ(run.s.saved.spheres[0].direction, (Vec3{0.3, -2, 7.7}));
  EXPECT_EQ(run.s.saved.spheres[0].directionLength, 0);
  EXPECT_EQ(run.s.saved.spheres[1].direction, (Vec3{2, 0, 0}));
  EXPECT_EQ(run.s.saved.spheres[1].directionLength, 0);
  EXPECT_EQ(run.s.saved.spheres[0].speed, 47.1);
  EXPECT_EQ(run.s.saved.spheres[0].velocity, (Vec3{0, 0, 0})); // as before the click
  EXPECT_EQ(run.s.saved.frame.n, (Vec3{0, 0, 0}));
  EXPECT_EQ(run.s.saved.frame.lengthN, 0);
  EXPECT_EQ(run.s.saved.spheres[0].position, startA);
  const SimState first = run.s;

  restoreSnapshot(run.s);
  EXPECT_EQ(run.s.a().position, startA);
  EXPECT_EQ(run.s.b().direction, (Vec3{2, 0, 0}));
  EXPECT_EQ(configValuesWithoutAngles(run.s).dirB, (Triple{2, 0, 0}));
  runFromTexts(run, texts);
  EXPECT_EQ(run.s.stepCount, first.stepCount);
  EXPECT_EQ(run.s.a().position, first.a().position);
  EXPECT_EQ(run.s.b().position, first.b().position);
  EXPECT_EQ(run.s.a().speed, first.a().speed);
  EXPECT_EQ(run.s.a().velocity, first.a().velocity);
  EXPECT_EQ(run.s.frame.n, first.frame.n);
  EXPECT_EQ(run.s.frame.lengthN, first.frame.lengthN);
  EXPECT_EQ(run.s.a().wallHits, first.a().wallHits);
}

// The last set-up a run shows is the state it ends in.
TEST(BatchRun, LastShownParametersAreTheFinalState)
{
  BatchFixture run;
  runFromTexts(run, ParameterTexts{});
  ASSERT_EQ(run.outcome.end, BatchEnd::Collision);
  const ConfigTexts last = formatConfig(run.hooks.observer.shown.back());
  const ConfigTexts now = formatConfig(configValuesWithAngles(run.s));
  EXPECT_EQ(last.parameters.dirA, now.parameters.dirA);
  EXPECT_EQ(last.parameters.speedB, now.parameters.speedB);
  EXPECT_EQ(last.txtDN, now.txtDN);
  EXPECT_EQ(last.txtAC, now.txtAC);
  EXPECT_NE(last.txtDN[0], "0.00000");
}

// An animated run has no step limit: the counters go well past 32767.
TEST(Counters, WiderThanSixteenBits)
{
  SimState s = startedState();
  s.a().mass = s.b().mass = 1;
  s.a().speed = 10000; // 3000 px a step: a rebound in every step
  s.a().direction = {1, 0, 0};
  s.b().direction = {0, 0, 1};
  setUpMotion(s, nullptr);
  resetCounters(s);
  StepHooks hooks;
  for (int i = 0; i < 40000; ++i)
    timeStep(s, RunMode::Animated, hooks);
  EXPECT_EQ(s.stepCount, 40000);
  EXPECT_EQ(s.a().wallHits.x, 40000);
  EXPECT_EQ(s.hitCountAB, 0);
  const StatusTexts st = statusTexts(s);
  EXPECT_EQ(st.txtET, "4000.0");
  EXPECT_EQ(st.txtCTA[0], "40000");
}

TEST(StatusTexts, ElapsedTimeIsTenStepsASecond)
{
  SimState s = startedState();
  for (auto [steps, text] : {std::pair{0, "0.0"}, {1, "0.1"}, {15, "1.5"}, {6000, "600.0"}}) {
    s.stepCount = steps;
    EXPECT_EQ(statusTexts(s).txtET, text);
  }
}

} // namespace
} // namespace spherion
