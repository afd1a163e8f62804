// Collisions with restitution below 1, through the real step and its log: the momentum kept,
// the normal relative speed scaled by e, the tangential parts untouched, and the energy lost
// as the closed form says, for the spheres and for the walls.
#include "event_log.h"
#include "physics_test_support.h"
#include "run_start.h"
#include "totals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace spherion {
namespace {

using test::setVelocity;
using test::startedState;

constexpr double kCoefficients[] = {0, 0.3, 0.8, 1};
constexpr double kMassRatios[] = {1e-3, 0.05, 1, 7, 1e3};

double norm(const Vec3& v)
{
  return std::sqrt(dot(v, v));
}

Vec3 unit(const Vec3& v)
{
  return v / norm(v);
}

// The part of v across the unit vector n.
Vec3 across(const Vec3& v, const Vec3& n)
{
  return v - n * dot(v, n);
}

// One step of a run with the given restitution and the log fed; the spheres must meet in it.
struct LoggedStep {
  SimState s;
  EventLog log;
};

void stepLogged(LoggedStep& run)
{
  beginAnimatedRun(run.s, nullptr);
  run.log.restart(run.s.restitution);
  StepHooks quiet;
  LoggedHooks hooks(run.log, quiet);
  timeStep(run.s, RunMode::Animated, hooks);
}

// B at the centre, A 22 away along n: 2 apart, closing along n at 20 to 60 a second (6 to 18 a
// step) with some sideways motion, so that they meet within the step.
LoggedStep obliqueMeeting(double massRatio, double e, std::mt19937_64& rng)
{
  std::uniform_real_distribution<double> comp(-1, 1), closing(10, 30), sideways(0, 10);
  LoggedStep run{startedState(), {}};
  SimState& s = run.s;
  const Vec3 n = unit({comp(rng), comp(rng), comp(rng)});
  const Vec3 side = unit(across({comp(rng), comp(rng), comp(rng)}, n));
  s.restitution = {e, 1};
  s.a().mass = 1;
  s.b().mass = massRatio;
  s.b().position = {0, 0, 0};
  s.a().position = n * 22;
  const Vec3 vA = n * -closing(rng) + side * sideways(rng);
  const Vec3 vB = n * closing(rng) - side * sideways(rng);
  setVelocity(s.a(), vA.x, vA.y, vA.z);
  setVelocity(s.b(), vB.x, vB.y, vB.z);
  return run;
}

TEST(Restitution, SphereCollisionKeepsMomentumScalesTheNormalSpeedAndLosesTheClosedForm)
{
  std::mt19937_64 rng(20261213);
  for (double e : kCoefficients) {
    for (double ratio : kMassRatios) {
      for (int trial = 0; trial < 20; ++trial) {
        LoggedStep run = obliqueMeeting(ratio, e, rng);
        stepLogged(run);
        ASSERT_EQ(run.log.collisions().size(), 1u) << "e " << e << " ratio " << ratio;
        const Collision& c = run.log.collisions().front();
        const double mA = run.s.a().mass, mB = run.s.b().mass;
        const Vec3& n = c.normal;
        const double before = dot(c.velocityBeforeA - c.velocityBeforeB, n);
        const double after = dot(c.velocityAfterA - c.velocityAfterB, n);
        const double scale = std::max(norm(c.velocityBeforeA), norm(c.velocityBeforeB));
        const double tolerance = 1e-12 * scale;
        SCOPED_TRACE(testing::Message() << "e " << e << " ratio " << ratio << " trial " << trial);

        ASSERT_LT(before, 0) << "closing";
        EXPECT_NEAR(after, -e * before, tolerance);
        EXPECT_NEAR(norm(across(c.velocityAfterA, n) - across(c.velocityBeforeA, n)), 0, tolerance);
        EXPECT_NEAR(norm(across(c.velocityAfterB, n) - across(c.velocityBeforeB, n)), 0, tolerance);
        const double momentum =
            std::max(mA * norm(c.velocityBeforeA), mB * norm(c.velocityBeforeB));
        EXPECT_NEAR(norm(c.momentumAfter - c.momentumBefore), 0, 1e-12 * momentum);

        const double mu = mA * mB / (mA + mB);
        const double closedForm = 0.5 * mu * (1 - e * e) * before * before;
        EXPECT_NEAR(c.energyLost, closedForm, 1e-12 * c.energyBefore);
        EXPECT_NEAR(c.energyBefore - c.energyAfter, closedForm, 1e-12 * c.energyBefore);
        if (e == 1) {
          EXPECT_EQ(c.energyLost, 0);
        }
      }
    }
  }
}

// A sphere flying at a wall, or into a corner of two: the components across the walls come back
// turned round and scaled by e, the rest as they were.
TEST(Restitution, WallReturnsTheNormalComponentScaledAndLosesTheClosedForm)
{
  const struct {
    const char* label;
    Vec3 velocity;
    unsigned axes;
  } walls[] = {{"x wall", {40, 7, -3}, axisBit(Axis::X)},
               {"y wall", {-2, -40, 5}, axisBit(Axis::Y)},
               {"x-z edge", {40, 0.5, 40}, axisBit(Axis::X) | axisBit(Axis::Z)}};
  for (double e : kCoefficients) {
    for (double mass : {1e-3, 1.0, 1e3}) {
      for (const auto& w : walls) {
        SCOPED_TRACE(testing::Message() << w.label << " e " << e << " mass " << mass);
        LoggedStep run{startedState(), {}};
        SimState& s = run.s;
        s.restitution = {1, e};
        s.a().mass = mass;
        s.b().mass = 1;
        // A's centre 4 from every wall plane it heads for; B at rest far from all.
        const auto towards = [](double v) { return v > 10 ? 208.5 : v < -10 ? -208.5 : 0.0; };
        s.a().position = {towards(w.velocity.x), towards(w.velocity.y), towards(w.velocity.z)};
        s.b().position = {-100, 100, -100};
        if (s.a().position.y == 0)
          s.a().position.y = -100;
        setVelocity(s.a(), w.velocity.x, w.velocity.y, w.velocity.z);
        setVelocity(s.b(), 0, 0, 0);
        const double energyBefore = totalsOf(s).energy;
        stepLogged(run);

        ASSERT_EQ(run.log.rebounds().size(), 1u);
        const WallRebound& r = run.log.rebounds().front();
        EXPECT_EQ(r.axes, w.axes);
        double squares = 0;
        for (Axis k : kAxes) {
          const bool hit = w.axes & axisBit(k);
          const double v = w.velocity[k];
          EXPECT_NEAR(s.a().velocity[k], hit ? -e * v : v, 1e-12 * norm(w.velocity))
              << axisLetter(k);
          EXPECT_EQ(s.a().wallHits[k], hit ? 1 : 0) << axisLetter(k);
          if (hit)
            squares += v * v;
        }
        const double closedForm = 0.5 * mass * (1 - e * e) * squares;
        EXPECT_NEAR(r.energyLost, closedForm, 1e-12 * energyBefore);
        EXPECT_NEAR(energyBefore - totalsOf(s).energy, closedForm, 1e-12 * energyBefore);
        EXPECT_NEAR(s.a().speed, norm(s.a().velocity), 1e-12 * norm(w.velocity));
      }
    }
  }
}

} // namespace
} // namespace spherion
