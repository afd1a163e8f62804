// The impact over the whole range of masses the input check accepts: momentum and energy
// kept, the tangential components untouched, and ordinary masses untouched by the scaling.
#include "elastic_exchange.h"
#include "impact.h"
#include "physics_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace spherion {
namespace {

using test::allFinite;
using test::contactAt;
using test::setVelocity;
using test::startedState;

// Both masses times one power of two that brings the larger near 1. Momentum and energy
// measured with them keep their digits even for subnormal masses; for ordinary masses the
// scaling is exact.
struct Masses {
  double a, b;
};

Masses scaledMasses(const SimState& s)
{
  int exponent = 0;
  std::frexp(std::max(s.a().mass, s.b().mass), &exponent);
  return {std::ldexp(s.a().mass, -exponent), std::ldexp(s.b().mass, -exponent)};
}

Vec3 momentum(const SimState& s, Masses m)
{
  Vec3 p{};
  for (Axis k : kAxes)
    p[k] = m.a * s.a().velocity[k] + m.b * s.b().velocity[k];
  return p;
}

double energy(const SimState& s, Masses m)
{
  return m.a * dot(s.a().velocity, s.a().velocity) + m.b * dot(s.b().velocity, s.b().velocity);
}

// Over random masses 10^x, x from lowLog to highLog, and velocities, the response keeps the
// momentum and the kinetic energy to rounding, moves only the normal components, and
// always sends the spheres apart.
void checkMomentumAndEnergyKept(double lowLog, double highLog, std::uint64_t seed)
{
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> logMass(lowLog, highLog), logSpeed(-2, 3), comp(-1, 1);
  std::uniform_real_distribution<double> unit(-1, 1);
  int tested = 0;
  while (tested < 5000) {
    SimState s = startedState();
    s.a().mass = std::pow(10.0, logMass(rng));
    s.b().mass = std::pow(10.0, logMass(rng));
    const double speedA = std::pow(10.0, logSpeed(rng)), speedB = std::pow(10.0, logSpeed(rng));
    Vec3 n{unit(rng), unit(rng), unit(rng)};
    const double len = length(n);
    if (len < 1e-3)
      continue;
    for (Axis k : kAxes)
      n[k] /= len;
    setVelocity(s.a(), speedA * comp(rng), speedA * comp(rng), speedA * comp(rng));
    setVelocity(s.b(), speedB * comp(rng), speedB * comp(rng), speedB * comp(rng));
    // Only spheres that approach along the line of centres collide.
    const double closing = dot(s.a().velocity, n) - dot(s.b().velocity, n);
    if (!(closing < 0))
      continue;
    ++tested;

    const Masses m = scaledMasses(s);
    ASSERT_GT(m.a + m.b, 0);
    const Vec3 p0 = momentum(s, m);
    const double e0 = energy(s, m);
    const double pScale = m.a * s.a().speed + m.b * s.b().speed;
    const Vec3 velA0 = s.a().velocity, velB0 = s.b().velocity;
    const double speedA0 = s.a().speed, speedB0 = s.b().speed;
    resolveImpact(s, contactAt({20 * n.x, 20 * n.y, 20 * n.z}, {0, 0, 0}), nullptr);

    ASSERT_TRUE(allFinite(s.a()) && allFinite(s.b()));
    const Vec3 p1 = momentum(s, m);
    const double scale = std::max(pScale, m.a * s.a().speed + m.b * s.b().speed);
    for (Axis k : kAxes)
      ASSERT_NEAR(p1[k], p0[k], 1e-13 * scale) << "mA " << s.a().mass << " mB " << s.b().mass;
    ASSERT_NEAR(energy(s, m), e0, 1e-13 * e0) << "mA " << s.a().mass << " mB " << s.b().mass;
    // Tangential components stay as they were.
    const double speeds = speedA0 + speedB0 + s.a().speed + s.b().speed;
    for (const Vec3* axis : {&s.frame.c, &s.frame.t}) {
      ASSERT_NEAR(dot(s.a().velocity, *axis), dot(velA0, *axis), 1e-13 * speeds);
      ASSERT_NEAR(dot(s.b().velocity, *axis), dot(velB0, *axis), 1e-13 * speeds);
    }
    // Afterwards they separate along the normal (A along +N from B).
    ASSERT_GT(dot(s.a().velocity, s.frame.n) - dot(s.b().velocity, s.frame.n), 0);
  }
}

// Ratios up to 1e18 either way.
TEST(CollisionResponse, KeepsMomentumAndEnergyAtAnyMassRatio)
{
  checkMomentumAndEnergyKept(-9, 9, 1234);
}

// Masses down to the least subnormal the check accepts, alone and next to any larger mass
// up to the check's bound.
TEST(CollisionResponse, KeepsMomentumAndEnergyDownToSubnormalMasses)
{
  ASSERT_NO_FATAL_FAILURE(checkMomentumAndEnergyKept(-323.3, -308, 99));
  checkMomentumAndEnergyKept(-323.3, 100, 5);
}

// Equal masses of the least subnormal, B at rest: B leaves with all of A's speed, not with
// the few digits that products of such masses would keep.
TEST(CollisionResponse, LeastSubnormalMassesExchangeTheWholeSpeed)
{
  SimState s = startedState();
  s.a().mass = s.b().mass = std::numeric_limits<double>::denorm_min();
  setVelocity(s.a(), 0, -30.123, 0);
  setVelocity(s.b(), 0, 0, 0);
  resolveImpact(s, contactAt({0, 10, 0}, {0, -10, 0}), nullptr);
  EXPECT_NEAR(s.a().speed, 0, 1e-12);
  EXPECT_NEAR(s.b().velocity.y, -30.123, 1e-12);
  EXPECT_NEAR(s.b().speed, 30.123, 1e-12);
}

// Masses 1e12 and 1e-6: the heavy sphere goes on, the light one bounces off it at its own
// speed plus twice the heavy one's, as the elastic collision demands.
TEST(CollisionResponse, ExtremeMassRatioFollowsTheElasticResult)
{
  for (bool heavyA : {true, false}) {
    SimState s = startedState();
    s.a().mass = heavyA ? 1e12 : 1e-6;
    s.b().mass = heavyA ? 1e-6 : 1e12;
    // N = +y; A moves down at 50, B up at 30.
    setVelocity(s.a(), 0, -50, 0);
    setVelocity(s.b(), 0, 30, 0);
    resolveImpact(s, contactAt({0, 10, 0}, {0, -10, 0}), nullptr);
    if (heavyA) {
      EXPECT_NEAR(s.a().velocity.y, -50, 1e-9);
      EXPECT_NEAR(s.b().velocity.y, -130, 1e-9);
    } else {
      EXPECT_NEAR(s.a().velocity.y, 110, 1e-9);
      EXPECT_NEAR(s.b().velocity.y, 30, 1e-9);
    }
  }
}

// The whole range the input check admits: no response may give NaN or infinity.
TEST(CollisionResponse, StaysFiniteAtTheInputBounds)
{
  const double masses[] = {1e100, 1, 1e-300, 5e-324};
  const double speeds[] = {1e50, 1, 0};
  for (double mA : masses)
    for (double mB : masses)
      for (double vA : speeds)
        for (double vB : speeds) {
          SimState s = startedState();
          s.a().mass = mA;
          s.b().mass = mB;
          setVelocity(s.a(), 0.6 * vA, -0.8 * vA, 0);
          setVelocity(s.b(), 0, vB, 0);
          resolveImpact(s, contactAt({0, 12, 16}, {0, 0, 0}), nullptr);
          ASSERT_TRUE(allFinite(s.a()) && allFinite(s.b()))
              << mA << " " << mB << " " << vA << " " << vB;
          // The light sphere of a pair approaching along the normal bounces.
          if (vA > 0 && mA < mB && vB == 0) {
            EXPECT_GT(dot(s.a().velocity, s.frame.n), 0) << mA << " " << mB << " " << vA;
          }
        }
}

// For ordinary masses the exchange gives exactly what the plain closed form gives: the
// scaling that protects subnormal masses changes no bit there.
TEST(ElasticExchange, OrdinaryMassesGiveThePlainFormulasBits)
{
  const auto bits = test::bitsOf;
  std::mt19937_64 rng(2024);
  std::uniform_real_distribution<double> logMass(-100, 100), logSpeed(-3, 50), unit(0, 1);
  const auto velocity = [&] {
    return std::copysign(std::pow(10.0, logSpeed(rng)), unit(rng) - 0.5);
  };
  for (int i = 0; i < 100000; ++i) {
    const double mA = std::pow(10.0, logMass(rng));
    const double mB = unit(rng) < 0.1 ? mA : std::pow(10.0, logMass(rng));
    const double a = velocity();
    const double b = unit(rng) < 0.1 ? 0 : velocity();
    const double x = ((mA - mB) * a + 2 * mB * b) / (mA + mB);
    const double y = ((mB - mA) * b + 2 * mA * a) / (mA + mB);
    const AlongLine after = elasticExchange(mA, mB, {a, b});
    ASSERT_EQ(bits(after.a), bits(x)) << mA << " " << mB << " " << a << " " << b;
    ASSERT_EQ(bits(after.b), bits(y)) << mA << " " << mB << " " << a << " " << b;
  }
}

} // namespace
} // namespace spherion
