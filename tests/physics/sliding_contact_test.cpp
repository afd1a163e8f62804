// Spheres that touch at the start of a step while moving apart sideways: neither closing
// nor parting, they are no collision, and both runs let them go their ways.
#include "batch_run.h"
#include "parameter_check.h"
#include "physics_test_support.h"
#include "run_start.h"

#include <gtest/gtest.h>

namespace spherion {
namespace {

using test::startedState;

// A above B, touching, A off along +x at 50 and B along -x at 30: 15 and 9 a step.
SimState touchingAndSliding()
{
  SimState s = startedState();
  s.a().position = {0, 10, 0};
  s.b().position = {0, -10, 0};
  ParameterTexts texts;
  texts.dirA = {"1", "0", "0"};
  texts.dirB = {"-1", "0", "0"};
  EXPECT_EQ(checkParameters(s, texts), std::nullopt);
  return s;
}

class StepCounter : public StepHooks {
public:
  void afterWalls(const SimState&) override { ++withoutContact; }
  int withoutContact = 0;
};

TEST(SlidingContact, BatchRunGoesOnPastTheFirstStep)
{
  SimState s = touchingAndSliding();
  beginBatchRun(s, nullptr);
  StepCounter hooks;
  const BatchOutcome outcome = runBatch(s, hooks);
  EXPECT_GT(s.stepCount, 1);
  // Every step before the last is one without contact.
  EXPECT_EQ(hooks.withoutContact, s.stepCount - (outcome.end == BatchEnd::Collision ? 1 : 0));
  EXPECT_GT(s.a().wallHits.x, 0); // A went on along x as far as the wall
}

TEST(SlidingContact, AnimatedRunKeepsBothMoving)
{
  SimState s = touchingAndSliding();
  beginAnimatedRun(s, nullptr);
  StepHooks none;
  for (int i = 0; i < 10; ++i) {
    const StepResult step = timeStep(s, RunMode::Animated, none);
    EXPECT_FALSE(step.contact.touched()) << "step " << i + 1;
  }
  EXPECT_EQ(s.hitCountAB, 0);
  EXPECT_NEAR(s.a().position.x, 150, 1e-9);
  EXPECT_NEAR(s.b().position.x, -90, 1e-9);
  EXPECT_EQ(s.a().position.y, 10);
  EXPECT_EQ(s.b().position.y, -10);
}

} // namespace
} // namespace spherion
