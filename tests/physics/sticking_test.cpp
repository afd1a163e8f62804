// Restitution 0 leaves the spheres touching along the line of centres, or a sphere lying
// against a wall: the run must go on from there, with the spheres free to slide apart or
// along, and never caught in a collision that repeats step after step.
#include "batch_run.h"
#include "physics_test_support.h"
#include "run_start.h"
#include "totals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace spherion {
namespace {

using test::allFinite;
using test::setVelocity;
using test::startedState;

constexpr int kSteps = 3000;

struct Watch {
  int collisions = 0;
  int collisionsInTheOpen = 0; // with neither sphere against a wall
  int longestRunOfCollisionSteps = 0;
  int stepsWithoutMotion = 0; // steps in which neither centre moved
  double energyRise = 0;      // the largest step-to-step increase of the kinetic energy
};

Watch runAnimated(SimState& s)
{
  beginAnimatedRun(s, nullptr);
  StepHooks quiet;
  Watch w;
  int run = 0;
  double energy = totalsOf(s).energy;
  for (int i = 0; i < kSteps; ++i) {
    const PixelPoint a = s.a().position, b = s.b().position;
    const StepResult step = timeStep(s, RunMode::Animated, quiet);
    run = step.contact.touched() ? run + 1 : 0;
    w.collisions += step.contact.touched() ? 1 : 0;
    if (step.contact.touched() && clearOfWalls(s.a().radius + 1e-6, s.traceHalf, s.a().position) &&
        clearOfWalls(s.b().radius + 1e-6, s.traceHalf, s.b().position))
      ++w.collisionsInTheOpen;
    w.longestRunOfCollisionSteps = std::max(w.longestRunOfCollisionSteps, run);
    if (s.a().position == a && s.b().position == b)
      ++w.stepsWithoutMotion;
    const double now = totalsOf(s).energy;
    w.energyRise = std::max(w.energyRise, now - energy);
    energy = now;
    EXPECT_TRUE(allFinite(s.a()) && allFinite(s.b())) << "step " << s.stepCount;
  }
  return w;
}

struct StickingCase {
  const char* label;
  PixelPoint posA, posB;
  Vec3 velA, velB;
  Restitution restitution;
  bool collides = true; // else only the walls act
};

void PrintTo(const StickingCase& c, std::ostream* os)
{
  *os << c.label;
}

class Sticking : public testing::TestWithParam<StickingCase> {};

TEST_P(Sticking, TheRunGoesOnWithoutACollisionInEveryStep)
{
  const StickingCase& c = GetParam();
  SimState s = startedState();
  s.restitution = c.restitution;
  s.a().mass = 10;
  s.b().mass = 10;
  s.a().position = c.posA;
  s.b().position = c.posB;
  setVelocity(s.a(), c.velA.x, c.velA.y, c.velA.z);
  setVelocity(s.b(), c.velB.x, c.velB.y, c.velB.z);
  const double energyBefore = totalsOf(s).energy;
  const Watch w = runAnimated(s);

  EXPECT_EQ(s.stepCount, kSteps);
  EXPECT_EQ(w.collisions >= 1, c.collides);
  EXPECT_LE(w.longestRunOfCollisionSteps, 2);
  EXPECT_LT(w.collisions, kSteps / 20);
  EXPECT_LE(w.energyRise, 1e-9 * energyBefore) << "a collision never gives energy";
  // Only spheres with no speed left may stand still.
  if (s.a().speed > 0 || s.b().speed > 0) {
    EXPECT_LT(w.stepsWithoutMotion, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    StickingCollisions, Sticking,
    testing::Values(
        // Equal and opposite: both stop dead, touching.
        StickingCase{"HeadOnBothStop", {0, 50, 0}, {0, -50, 0}, {0, -40, 0}, {0, 40, 0}, {0, 1}},
        // A catches B at rest: they go on together to the wall and meet again after it.
        StickingCase{"CatchUpAndGoTogether", {0, 50, 0}, {0, 0, 0}, {0, -40, 0}, {}, {0, 1}},
        // Off-centre: the normal parts match, the sideways ones slide the spheres apart.
        StickingCase{"GlancingThenSlide", {6, 50, 0}, {0, 0, 0}, {0, -40, 0}, {0, 0, 10}, {0, 1}},
        // Walls that return nothing: spheres that come to lie against them and slide along.
        StickingCase{
            "GlancingWithDeadWalls", {6, 50, 0}, {0, 0, 0}, {0, -40, 0}, {0, 0, 10}, {0, 0}},
        StickingCase{"DeadWallsOnly",
                     {0, 100, 0},
                     {40, -60, 30},
                     {20, 50, -10},
                     {-30, 35, 0},
                     {1, 0},
                     false}),
    [](const auto& info) { return std::string(info.param.label); });

// Random meetings in the middle of the box, at random angles and masses, with restitution 0
// or a little above: the energy only ever falls, and no step is spent colliding again and
// again. A pair that comes to be pressed against a wall, one sphere held there and the other
// coming on, meets again every other step with less speed each time, as real spheres meet
// ever more often; in the open, meetings stay few.
TEST(Sticking, RandomMeetingsNeverRepeatACollisionStepAfterStep)
{
  // Drawn from the generator's bits by hand: the standard distributions differ between
  // standard libraries, and these cases must be the same on every platform the core runs on.
  std::mt19937_64 rng(4242);
  const auto between = [&rng](double low, double high) {
    return low + (high - low) * (static_cast<double>(rng() >> 11) * 0x1.0p-53);
  };
  const auto unit = [&] { return between(-1, 1); };
  const auto speed = [&] { return between(0, 20); };
  const auto logMass = [&] { return between(-3, 3); };
  int collisionsInTheOpen = 0;
  for (int trial = 0; trial < 40; ++trial) {
    SimState s = startedState();
    s.restitution = {trial % 2 == 0 ? 0.0 : 0.3, trial % 4 < 2 ? 0.0 : 1.0};
    s.a().mass = std::pow(10.0, logMass());
    s.b().mass = 1;
    // 1 apart along n, A closing in at 10 (3 a step); their other motions random and slow
    // enough that they meet in the first step.
    Vec3 n{unit(), unit(), unit()};
    n = n / std::sqrt(dot(n, n));
    s.b().position = {0, 0, 0};
    s.a().position = n * 21;
    for (Sphere& sphere : s.spheres) {
      const double v = speed();
      // One by one, so that every compiler draws them in the same order (z first).
      const double z = unit();
      const double y = unit();
      const double x = unit();
      setVelocity(sphere, x * v, y * v, z * v);
    }
    const double closing = dot(s.a().velocity - s.b().velocity, n);
    const Vec3 push = n * (-10 - closing);
    setVelocity(s.a(), s.a().velocity.x + push.x, s.a().velocity.y + push.y,
                s.a().velocity.z + push.z);
    const double energyBefore = totalsOf(s).energy;
    const Watch w = runAnimated(s);
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    collisionsInTheOpen += w.collisionsInTheOpen;
    EXPECT_GE(w.collisions, 1);
    EXPECT_LE(w.longestRunOfCollisionSteps, 2);
    EXPECT_LE(w.energyRise, 1e-9 * energyBefore);
  }
  EXPECT_LT(collisionsInTheOpen, 40 * 20);
}

} // namespace
} // namespace spherion
