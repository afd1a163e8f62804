// Every change of direction inside a step is followed by the set-up: after every rebound and
// every impact the directions are unit vectors (or zero, for a sphere brought to rest) and
// the velocities are the speeds times them, bit for bit. A step that skipped the set-up would
// leave a velocity standing as a direction after an impact, or a velocity pointing against
// its direction after a rebound.
#include "batch_run.h"
#include "config_texts.h"
#include "physics_test_support.h"
#include "run_start.h"
#include "time_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace spherion {
namespace {

using test::randomise;
using test::startedState;

void expectSetUp(const Sphere& sphere, const std::string& where)
{
  const double measured = length(sphere.direction);
  if (measured == 0) {
    EXPECT_EQ(sphere.directionLength, 0) << where;
  } else {
    EXPECT_NEAR(measured, 1, 1e-15) << where;
    EXPECT_EQ(sphere.directionLength, measured) << where;
  }
  for (Axis k : kAxes)
    EXPECT_EQ(sphere.velocity[k], sphere.speed * sphere.direction[k])
        << where << " component " << static_cast<int>(k);
}

class SetUpChecks final : public StepHooks {
public:
  void afterWalls(const SimState& s) override { check(s, "step without contact"); }
  void afterImpact(const SimState& s, const ContactResult&) override
  {
    ++impacts;
    check(s, "impact");
  }

  long run = 0;
  int impacts = 0;

private:
  void check(const SimState& s, const char* what) const
  {
    const std::string where = std::string(what) + " in run " + std::to_string(run) + " step " +
                              std::to_string(s.stepCount);
    expectSetUp(s.a(), "A after " + where);
    expectSetUp(s.b(), "B after " + where);
  }
};

TEST(SetUpAfterEveryChange, DirectionsStayUnitAndVelocitiesFollowThem)
{
  std::mt19937_64 rng(20251213);
  SetUpChecks hooks;
  std::int64_t rebounds = 0;
  for (hooks.run = 0; hooks.run < 200; ++hooks.run) {
    SimState s = startedState();
    randomise(s, rng);
    beginAnimatedRun(s, nullptr);
    for (int i = 0; i < 3000; ++i) {
      timeStep(s, i % 2 ? RunMode::Animated : RunMode::Batch, hooks);
      if (::testing::Test::HasFailure())
        return;
    }
    for (Axis k : kAxes)
      rebounds += s.a().wallHits[k] + s.b().wallHits[k];
  }
  // The draw must have exercised both kinds of change, many times.
  EXPECT_GT(rebounds, 10000);
  EXPECT_GT(hooks.impacts, 500);
}

// The batch tool prints the parameters of the last set-up, read from the state the run ends
// in: nothing the configuration window shows may change after a set-up.
TEST(SetUpAfterEveryChange, LastShownParametersAreTheFinalStatesBitForBit)
{
  std::mt19937_64 rng(1213);
  int collisions = 0;
  for (int run = 0; run < 300; ++run) {
    SimState s = startedState();
    randomise(s, rng);
    test::RecordingObserver observer;
    struct Hooks final : StepHooks {
      SetUpObserver* observer = nullptr;
      SetUpObserver* setUpObserver() override { return observer; }
    } hooks;
    hooks.observer = &observer;
    beginBatchRun(s, &observer);
    collisions += runBatch(s, hooks).end == BatchEnd::Collision;
    const ConfigValues last = observer.shown.back();
    const ConfigValues now = configValuesWithAngles(s);
    ASSERT_EQ(std::memcmp(&last, &now, sizeof last), 0) << "run " << run;
  }
  EXPECT_GT(collisions, 50);
}

} // namespace
} // namespace spherion
