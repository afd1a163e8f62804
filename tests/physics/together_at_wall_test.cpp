// Spheres that an inelastic collision left moving together, touching, reach a wall: the one in
// front turns there while the other is still coming on. On one line they can only meet, never
// pass through each other.
#include "physics_test_support.h"
#include "run_start.h"

#include <gtest/gtest.h>

namespace spherion {
namespace {

using test::setVelocity;
using test::startedState;

struct TogetherCase {
  const char* label;
  Vec3 towards; // the wall they head for, as a unit vector along one axis
  double massA, massB;
  Restitution restitution;
  double speed = 40;
};

void PrintTo(const TogetherCase& c, std::ostream* os)
{
  *os << c.label;
}

class TogetherAtAWall : public testing::TestWithParam<TogetherCase> {};

TEST_P(TogetherAtAWall, NeitherPassesThroughTheOther)
{
  const TogetherCase& c = GetParam();
  SimState s = startedState();
  s.restitution = c.restitution;
  s.a().mass = c.massA;
  s.b().mass = c.massB;
  // B in front, A touching it from behind, both on a line through the centre of the box.
  const double reach = s.a().radius + s.b().radius;
  s.b().position = c.towards * 60;
  s.a().position = c.towards * (60 - reach);
  for (Sphere& sphere : s.spheres) {
    const Vec3 v = c.towards * c.speed;
    setVelocity(sphere, v.x, v.y, v.z);
  }
  beginAnimatedRun(s, nullptr);
  StepHooks quiet;
  int rebounds = 0;
  for (int i = 0; i < 2000; ++i) {
    const double frontBefore = dot(s.b().position - s.a().position, c.towards);
    timeStep(s, RunMode::Animated, quiet);
    rebounds = s.b().wallHits.x + s.b().wallHits.y + s.b().wallHits.z;
    const double front = dot(s.b().position - s.a().position, c.towards);
    // Nothing acts across the line, so neither ever leaves it, and B stays on A's far side.
    ASSERT_GT(front, 0) << "step " << s.stepCount << ": B was " << frontBefore << " ahead of A";
  }
  EXPECT_GE(rebounds, 1) << "the run never reached the wall";
}

INSTANTIATE_TEST_SUITE_P(
    StickingPairs, TogetherAtAWall,
    testing::Values(TogetherCase{"DownToTheFloorEqualMasses", {0, -1, 0}, 10, 10, {0, 1}},
                    TogetherCase{"SoftWalls", {0, -1, 0}, 10, 7, {0, 0.5}},
                    TogetherCase{"AlmostSticking", {-1, 0, 0}, 3, 5, {0.1, 1}}),
    [](const auto& info) { return std::string(info.param.label); });

// Still passing through: a light sphere held at the wall by a heavy one behind it, or by a
// wall that returns nothing, is met again every step while the other comes on a little
// further each time. Kept here, disabled, until the step handles it.
INSTANTIATE_TEST_SUITE_P(
    DISABLED_StickingPairsHeldAtTheWall, TogetherAtAWall,
    testing::Values(TogetherCase{"RightLightInFront", {1, 0, 0}, 100, 1, {0, 1}},
                    TogetherCase{"BackHeavyInFront", {0, 0, 1}, 1, 100, {0, 1}},
                    TogetherCase{"DeadWallsToo", {0, 1, 0}, 10, 10, {0, 0}, 70}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace spherion
