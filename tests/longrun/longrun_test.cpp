// Many random runs of the time step, checked after every step: nothing leaves the box by
// more than a contact can leave it, nothing becomes NaN, collisions keep momentum and
// energy, and wall counters move only with reflections.
#include "invariants.h"

#include "motion_setup.h"
#include "number_format.h"
#include "physics_test_support.h"
#include "run_start.h"
#include "status_texts.h"

#include <random>

namespace spherion {
namespace {

using test::randomise;
using testing::StepChecker;

TEST(LongRun, RandomRunsKeepTheirInvariants)
{
  constexpr int kRuns = 60;
  constexpr int kStepsPerRun = 20000; // 1.2 million steps in all
  std::mt19937_64 rng(20261212);
  StepHooks none;
  int collisions = 0;
  for (int run = 0; run < kRuns; ++run) {
    SimState s;
    applyStartupConstants(s);
    randomise(s, rng);
    beginAnimatedRun(s, nullptr);
    StepChecker checker(s);
    for (int i = 0; i < kStepsPerRun; ++i) {
      const RunMode mode = i % 2 ? RunMode::Animated : RunMode::Batch;
      const StepResult step = timeStep(s, mode, none);
      checker.check(s, step, run, i + 1);
      if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure())
        return;
    }
    EXPECT_EQ(s.stepCount, kStepsPerRun);
    collisions += checker.collisions;
  }
  // The check of momentum and energy must have had something to check.
  EXPECT_GT(collisions, kRuns);
}

TEST(LongRun, CountersAndElapsedTimeStayRightPast32767Steps)
{
  SimState s;
  applyStartupConstants(s);
  s.a().mass = s.b().mass = 1;
  s.a().speed = 200;
  s.b().speed = 0;
  s.a().direction = {1, 0, 0}; // A bounces along x, B stands still off its path
  s.b().direction = {1, 0, 0};
  beginAnimatedRun(s, nullptr);
  StepHooks none;
  constexpr int kSteps = 40000;
  for (int i = 0; i < kSteps; ++i)
    timeStep(s, RunMode::Animated, none);

  // 60 units a step: the first wall (212.5 away) in step 4, then, since a step that reaches
  // a wall ends there, one every 8 steps across the 425-unit path: steps 4, 12, ..., 39996.
  EXPECT_EQ(s.stepCount, kSteps);
  EXPECT_EQ(s.a().wallHits.x, 5000);
  const StatusTexts t = statusTexts(s);
  EXPECT_EQ(t.txtET, "4000.0");
  EXPECT_EQ(t.txtCTA[0], std::to_string(s.a().wallHits.x));
  EXPECT_EQ(t.txtCTAB, "0");
}

} // namespace
} // namespace spherion
