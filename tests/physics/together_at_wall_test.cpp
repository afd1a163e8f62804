// Spheres that an inelastic collision left moving together, touching, reach a wall: the one in
// front turns there while the other is still coming on. On one line they can only meet, never
// pass through each other.
#include "physics_test_support.h"
#include "run_start.h"
#include "totals.h"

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
  double energy = totalsOf(s).energy;
  const double energyAtStart = energy;
  for (int i = 0; i < 2000; ++i) {
    timeStep(s, RunMode::Animated, quiet);
    rebounds = s.b().wallHits.x + s.b().wallHits.y + s.b().wallHits.z;
    // Passing through begins with an overlap, which no step may leave behind. (Rounding tilts
    // the line, and a light sphere squeezed against the wall may slip out sideways; that is
    // no pass.)
    const double gap = length(s.a().position - s.b().position) - reach;
    ASSERT_GE(gap, -1e-9 * reach) << "step " << s.stepCount;
    const double now = totalsOf(s).energy;
    ASSERT_LE(now - energy, 1e-9 * energyAtStart) << "step " << s.stepCount << " gave energy";
    energy = now;
  }
  EXPECT_GE(rebounds, 1) << "the run never reached the wall";
}

// The last three: a light sphere held at the wall by a heavy one behind it, or by a wall that
// returns nothing, is met again and again while the other comes on.
INSTANTIATE_TEST_SUITE_P(
    StickingPairs, TogetherAtAWall,
    testing::Values(TogetherCase{"DownToTheFloorEqualMasses", {0, -1, 0}, 10, 10, {0, 1}},
                    TogetherCase{"SoftWalls", {0, -1, 0}, 10, 7, {0, 0.5}},
                    TogetherCase{"AlmostSticking", {-1, 0, 0}, 3, 5, {0.1, 1}},
                    TogetherCase{"RightLightInFront", {1, 0, 0}, 100, 1, {0, 1}},
                    TogetherCase{"BackHeavyInFront", {0, 0, 1}, 1, 100, {0, 1}},
                    TogetherCase{"DeadWallsToo", {0, 1, 0}, 10, 10, {0, 0}, 70}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace spherion
