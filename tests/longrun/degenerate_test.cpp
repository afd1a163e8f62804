// Degenerate physics: every case must stay finite and go on running.
#include "invariants.h"

#include "motion_setup.h"
#include "parameter_check.h"
#include "run_start.h"

namespace spherion {
namespace {

using testing::allFinite;
using testing::StepChecker;

struct Setup {
  const char* name;
  double massA, massB;
  double speedA, speedB;
  Vec3 dirA, dirB;
  PixelPoint posA, posB;
  int steps;
};

SimState prepared(const Setup& c)
{
  SimState s;
  applyStartupConstants(s);
  s.a().mass = c.massA;
  s.b().mass = c.massB;
  s.a().speed = c.speedA;
  s.b().speed = c.speedB;
  s.a().direction = c.dirA;
  s.b().direction = c.dirB;
  s.a().position = c.posA;
  s.b().position = c.posB;
  beginAnimatedRun(s, nullptr);
  return s;
}

void PrintTo(const Setup& c, std::ostream* os)
{
  *os << c.name;
}

class Degenerate : public ::testing::TestWithParam<Setup> {};

TEST_P(Degenerate, StaysFiniteInsideAndKeepsMomentum)
{
  SimState s = prepared(GetParam());
  StepChecker checker(s);
  StepHooks none;
  for (int i = 0; i < GetParam().steps; ++i) {
    const StepResult step = timeStep(s, RunMode::Animated, none);
    checker.check(s, step, 0, i + 1);
    if (HasFailure())
      return;
  }
}

constexpr double kBig = kMaxSpeed;
// clang-format off
const Setup kCases[] = {
    {"restingSphereHitHeadOnTwice", 1, 1, 50, 0, {0, -1, 0}, {1, 0, 0}, {0, 100, 0}, {0, -100, 0}, 3000},
    {"startOverlapping", 1, 2, 40, 40, {1, 0, 0}, {-1, 0.5, 0}, {0, 0, 0}, {5, 0, 0}, 3000},
    {"sameCentre", 1, 1, 40, 30, {1, 1, 0}, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}, 3000},
    {"bothAtRest", 1, 1, 0, 0, {1, 1, 1}, {1, 1, 1}, {0, 111.25, 0}, {0, -111.25, 0}, 6000},
    {"beyondWallWithNoVelocityAlongIt", 1, 1, 80, 0, {0, 1, 0}, {1, 0, 0}, {217.5, 0, 0}, {-150, 0, 0}, 3000},
    {"extremeMasses", 1e-6, 1e6, 300, 10, {0, -1, 0.01}, {0, 1, 0}, {0, 100, 0}, {0, -100, 0}, 6000},
    {"extremeMassesReversed", 1e6, 1e-6, 10, 300, {0.3, -1, 0.01}, {0.1, 1, 0}, {0, 100, 0}, {0, -100, 0}, 6000},
    {"largestSpeeds", 1, 3, kBig, kBig, {1, 0.3, 0.2}, {-0.4, 1, 0.1}, {0, 100, 0}, {0, -100, 0}, 2000},
    {"largestMassRatio", kMaxMass, 1e-100, 1, kBig, {0, -1, 0}, {0.2, 1, 0.1}, {0, 100, 0}, {0, -100, 0}, 2000},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, Degenerate, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Degenerate, SphereBroughtToRestIsHitAgainAndMovesOn)
{
  // Equal masses, B at rest on A's path: A all but stops and hands B its velocity. The
  // frame's rounding leaves A a few 1e-15 of speed; make that rest exact, as a collision
  // along exactly representable axes does, so the zero direction goes through the set-up.
  SimState s = prepared(kCases[0]);
  StepHooks none;
  StepResult step;
  do
    step = timeStep(s, RunMode::Animated, none);
  while (!step.contact.touched() && s.stepCount < 100);
  ASSERT_TRUE(step.contact.touched());
  EXPECT_NEAR(s.a().speed, 0, 1e-12);
  EXPECT_DOUBLE_EQ(s.b().speed, 50);
  s.a().speed = 0;
  s.a().velocity = {0, 0, 0};
  s.a().direction = {0, 0, 0};
  setUpMotion(s, nullptr);
  EXPECT_EQ(s.a().directionLength, 0);
  EXPECT_EQ(s.a().direction, (Vec3{0, 0, 0}));
  EXPECT_EQ(s.a().speed, 0);
  EXPECT_EQ(s.a().velocity, (Vec3{0, 0, 0}));

  // B rebounds from the floor and hits the resting A, which leaves with B's speed.
  do
    step = timeStep(s, RunMode::Animated, none);
  while (!step.contact.touched() && s.stepCount < 200);
  ASSERT_TRUE(step.contact.touched());
  EXPECT_TRUE(allFinite(s));
  EXPECT_DOUBLE_EQ(s.a().speed, 50);
  EXPECT_NEAR(s.b().speed, 0, 1e-12);
}

TEST(Degenerate, SphereBeyondAWallWithNoVelocityAlongItNeverReachesIt)
{
  SimState s = prepared(kCases[4]);
  StepHooks none;
  for (int i = 0; i < 50; ++i)
    timeStep(s, RunMode::Animated, none);
  EXPECT_EQ(s.a().wallHits.x, 0);
  EXPECT_EQ(s.a().position.x, 217.5);
  EXPECT_GT(s.a().wallHits.y, 0); // it keeps bouncing between the floor and the ceiling
}

} // namespace
} // namespace spherion
