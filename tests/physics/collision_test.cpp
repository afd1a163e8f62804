#include "dv_set.h"
#include "physics_test_support.h"
#include "time_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace spherion {
namespace {

using test::allFinite;
using test::dot;
using test::startedState;

// A contact with the centres at a and b (which the response moves the spheres to).
ContactResult contactAt(const Point3& a, const Point3& b)
{
  ContactResult c;
  c.contact = Contact::Crossing;
  c.tIn = 0.5;
  c.contactA = a;
  c.contactB = b;
  return c;
}

// Sets a sphere's velocity as the set-up leaves it: speed, unit direction, components.
void setVelocity(MagVector& vel, MagVector& dir, double x, double y, double z)
{
  const double speed = std::sqrt(x * x + y * y + z * z);
  vel = {speed, x, y, z};
  dir = speed > 0 ? MagVector{1, x / speed, y / speed, z / speed} : MagVector{};
}

MagVector momentum(const SimState& s)
{
  MagVector p{};
  for (int k = 1; k <= 3; ++k)
    p[k] = s.massA * s.velA[k] + s.massB * s.velB[k];
  return p;
}

double energy(const SimState& s)
{
  return s.massA * dot(s.velA, s.velA) + s.massB * dot(s.velB, s.velB);
}

TEST(CollisionResponse, EqualMassesHeadOnExchangeTheNormalComponent)
{
  SimState s = startedState();
  s.massA = s.massB = 10;
  setVelocity(s.velA, s.dirA, 0, -50, 0);
  setVelocity(s.velB, s.dirB, 0, 0, 0);
  resolveImpact(s, contactAt({0, 10, 0}, {0, -10, 0}), nullptr);
  EXPECT_NEAR(s.velA[0], 0, 1e-12);
  EXPECT_NEAR(s.velB[2], -50, 1e-12);
  EXPECT_NEAR(s.velB[1], 0, 1e-12);
  EXPECT_NEAR(s.velB[3], 0, 1e-12);
  EXPECT_EQ(s.posA[2], 10);
  EXPECT_EQ(s.posB[2], -10);
}

// The line of centres along y: g is a right angle, C = (0, 0, -N2), T = (-1, 0, 0).
TEST(CollisionResponse, FrameForALineOfCentresAlongY)
{
  SimState s = startedState();
  s.massA = s.massB = 1;
  setVelocity(s.velA, s.dirA, 0, -1, 0);
  resolveImpact(s, contactAt({3, 10, -2}, {3, -10, -2}), nullptr);
  EXPECT_EQ(s.vecN, (MagVector{1, 0, 1, 0}));
  EXPECT_NEAR(s.vecC[1], 0, 1e-15);
  EXPECT_NEAR(s.vecC[2], 0, 1e-15);
  EXPECT_NEAR(s.vecC[3], -1, 1e-15);
  EXPECT_NEAR(s.vecT[1], -1, 1e-15);
  EXPECT_NEAR(s.vecT[2], 0, 1e-15);
  EXPECT_NEAR(s.vecT[3], 0, 1e-15);
}

// Random lines of centres: N points from B to A, and N, C, T are a right-handed
// orthonormal frame with C in the plane of N and the y axis, T in the x-z plane.
TEST(CollisionResponse, FrameIsRightHandedAndOrthonormal)
{
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> coord(-1, 1);
  for (int i = 0; i < 2000; ++i) {
    SimState s = startedState();
    s.massA = s.massB = 1;
    MagVector n{0, coord(rng), coord(rng), coord(rng)};
    const double len = slotLength(n);
    if (len < 1e-3)
      continue;
    const Point3 a{50 + 20 * n[1] / len, 20 * n[2] / len, -30 + 20 * n[3] / len};
    resolveImpact(s, contactAt(a, {50, 0, -30}), nullptr);
    const MagVector &N = s.vecN, &C = s.vecC, &T = s.vecT;
    for (int k = 1; k <= 3; ++k)
      ASSERT_NEAR(N[k], n[k] / len, 1e-12);
    EXPECT_NEAR(N[0], 1, 1e-15);
    EXPECT_NEAR(C[0], 1, 1e-14);
    EXPECT_NEAR(T[0], 1, 1e-14);
    EXPECT_NEAR(dot(N, C), 0, 1e-14);
    EXPECT_NEAR(dot(N, T), 0, 1e-14);
    EXPECT_NEAR(dot(C, T), 0, 1e-14);
    EXPECT_NEAR(T[2], 0, 1e-14);
    // C lies in the plane of N and y: its x:z ratio is N's.
    EXPECT_NEAR(C[1] * N[3] - C[3] * N[1], 0, 1e-14);
    // Right-handed: N x C = T.
    EXPECT_NEAR(N[2] * C[3] - N[3] * C[2], T[1], 1e-14);
    EXPECT_NEAR(N[3] * C[1] - N[1] * C[3], T[2], 1e-14);
    EXPECT_NEAR(N[1] * C[2] - N[2] * C[1], T[3], 1e-14);
  }
}

// Over random masses (ratios up to 1e18 either way) and velocities, the response keeps the
// momentum and the kinetic energy to rounding, moves only the normal components, and
// always sends the spheres apart.
TEST(CollisionResponse, KeepsMomentumAndEnergyAtAnyMassRatio)
{
  std::mt19937_64 rng(1234);
  std::uniform_real_distribution<double> logMass(-9, 9), logSpeed(-2, 3), comp(-1, 1);
  std::uniform_real_distribution<double> unit(-1, 1);
  int tested = 0;
  while (tested < 5000) {
    SimState s = startedState();
    s.massA = std::pow(10.0, logMass(rng));
    s.massB = std::pow(10.0, logMass(rng));
    const double speedA = std::pow(10.0, logSpeed(rng)), speedB = std::pow(10.0, logSpeed(rng));
    MagVector n{0, unit(rng), unit(rng), unit(rng)};
    const double len = slotLength(n);
    if (len < 1e-3)
      continue;
    for (int k = 1; k <= 3; ++k)
      n[k] /= len;
    setVelocity(s.velA, s.dirA, speedA * comp(rng), speedA * comp(rng), speedA * comp(rng));
    setVelocity(s.velB, s.dirB, speedB * comp(rng), speedB * comp(rng), speedB * comp(rng));
    // Only spheres that approach along the line of centres collide.
    const double closing = dot(s.velA, n) - dot(s.velB, n);
    if (!(closing < 0))
      continue;
    ++tested;

    const MagVector p0 = momentum(s);
    const double e0 = energy(s);
    const double pScale = s.massA * s.velA[0] + s.massB * s.velB[0];
    const MagVector velA0 = s.velA, velB0 = s.velB;
    resolveImpact(s, contactAt({20 * n[1], 20 * n[2], 20 * n[3]}, {0, 0, 0}), nullptr);

    ASSERT_TRUE(allFinite(s.velA) && allFinite(s.velB));
    const MagVector p1 = momentum(s);
    const double scale = std::max(pScale, s.massA * s.velA[0] + s.massB * s.velB[0]);
    for (int k = 1; k <= 3; ++k)
      ASSERT_NEAR(p1[k], p0[k], 1e-13 * scale) << "mA " << s.massA << " mB " << s.massB;
    ASSERT_NEAR(energy(s), e0, 1e-13 * e0) << "mA " << s.massA << " mB " << s.massB;
    // Tangential components stay as they were.
    const double speeds = velA0[0] + velB0[0] + s.velA[0] + s.velB[0];
    for (const MagVector* axis : {&s.vecC, &s.vecT}) {
      ASSERT_NEAR(dot(s.velA, *axis), dot(velA0, *axis), 1e-13 * speeds);
      ASSERT_NEAR(dot(s.velB, *axis), dot(velB0, *axis), 1e-13 * speeds);
    }
    // Afterwards they separate along the normal (A along +N from B).
    ASSERT_GT(dot(s.velA, s.vecN) - dot(s.velB, s.vecN), 0);
  }
}

// Masses 1e12 and 1e-6: the heavy sphere goes on, the light one bounces off it at its own
// speed plus twice the heavy one's, as the elastic collision demands.
TEST(CollisionResponse, ExtremeMassRatioFollowsTheElasticResult)
{
  for (bool heavyA : {true, false}) {
    SimState s = startedState();
    s.massA = heavyA ? 1e12 : 1e-6;
    s.massB = heavyA ? 1e-6 : 1e12;
    // N = +y; A moves down at 50, B up at 30.
    setVelocity(s.velA, s.dirA, 0, -50, 0);
    setVelocity(s.velB, s.dirB, 0, 30, 0);
    resolveImpact(s, contactAt({0, 10, 0}, {0, -10, 0}), nullptr);
    if (heavyA) {
      EXPECT_NEAR(s.velA[2], -50, 1e-9);
      EXPECT_NEAR(s.velB[2], -130, 1e-9);
    } else {
      EXPECT_NEAR(s.velA[2], 110, 1e-9);
      EXPECT_NEAR(s.velB[2], 30, 1e-9);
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
          s.massA = mA;
          s.massB = mB;
          setVelocity(s.velA, s.dirA, 0.6 * vA, -0.8 * vA, 0);
          setVelocity(s.velB, s.dirB, 0, vB, 0);
          resolveImpact(s, contactAt({0, 12, 16}, {0, 0, 0}), nullptr);
          ASSERT_TRUE(allFinite(s.velA) && allFinite(s.velB) && allFinite(s.dirA) &&
                      allFinite(s.dirB))
              << mA << " " << mB << " " << vA << " " << vB;
          // The light sphere of a pair approaching along the normal bounces.
          if (vA > 0 && mA < mB && vB == 0) {
            EXPECT_GT(dot(s.velA, s.vecN), 0) << mA << " " << mB << " " << vA;
          }
        }
}

// Moving together along the normal there is nothing to exchange.
TEST(CollisionResponse, EqualNormalComponentsStayUnchanged)
{
  SimState s = startedState();
  s.massA = 3;
  s.massB = 7;
  setVelocity(s.velA, s.dirA, 0, 20, 5);
  setVelocity(s.velB, s.dirB, 0, 20, -5);
  resolveImpact(s, contactAt({0, 10, 0}, {0, -10, 0}), nullptr);
  EXPECT_NEAR(s.velA[2], 20, 1e-12);
  EXPECT_NEAR(s.velB[2], 20, 1e-12);
  EXPECT_NEAR(s.velA[3], 5, 1e-12);
  EXPECT_NEAR(s.velB[3], -5, 1e-12);
}

// Equal masses, A at rest, B's velocity exactly along the line of centres in the frame's
// own rounding: B stops dead. Its zero direction gives no NaN, and the run goes on.
TEST(CollisionResponse, SphereBroughtToRestKeepsTheRunGoing)
{
  SimState s = startedState();
  s.massA = s.massB = 5;
  const ContactResult contact = contactAt({20, 0, 0}, {0, 0, 0});
  // Learn the frame these centres give, then aim B so that its C and T components vanish.
  {
    SimState probe = s;
    setVelocity(probe.velB, probe.dirB, 1, 0, 0);
    resolveImpact(probe, contact, nullptr);
    ASSERT_EQ(probe.vecN, (MagVector{1, 1, 0, 0}));
    ASSERT_EQ(probe.vecC[2], 1);
    setVelocity(s.velB, s.dirB, 50, -(probe.vecC[1] * 50), 0);
  }
  setVelocity(s.velA, s.dirA, 0, 0, 0);
  test::RecordingObserver observer;
  resolveImpact(s, contact, &observer);

  EXPECT_EQ(s.velB, (MagVector{0, 0, 0, 0}));
  EXPECT_EQ(s.dirB, (MagVector{0, 0, 0, 0}));
  EXPECT_NEAR(s.velA[1], 50, 1e-12);
  const ConfigTexts shown = formatConfig(observer.shown.back());
  EXPECT_EQ(shown.txtVB, "0.000");
  EXPECT_EQ(shown.txtAB, (TextTriple{"90.0", "90.0", "90.0"}));

  StepHooks hooks;
  for (int i = 0; i < 200; ++i) {
    timeStep(s, RunMode::Animated, hooks);
    ASSERT_TRUE(allFinite(s.posA) && allFinite(s.posB) && allFinite(s.velA) &&
                allFinite(s.velB) && allFinite(s.dirB))
        << "step " << i;
  }
  EXPECT_GT(s.wallHitsA[1], 0); // A went on to the wall and back
}

} // namespace
} // namespace spherion
