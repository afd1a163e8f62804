#include "impact.h"
#include "motion_setup.h"
#include "physics_test_support.h"
#include "time_step.h"

#include <gtest/gtest.h>

#include <random>

namespace spherion {
namespace {

using test::allFinite;
using test::contactAt;
using test::dot;
using test::setVelocity;
using test::startedState;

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
  EXPECT_EQ(shown.parameters.speedB, "0.000");
  EXPECT_EQ(shown.txtAB, (TextTriple{"90.0", "90.0", "90.0"}));

  StepHooks hooks;
  for (int i = 0; i < 200; ++i) {
    timeStep(s, RunMode::Animated, hooks);
    ASSERT_TRUE(allFinite(s.posA) && allFinite(s.posB) && allFinite(s.velA) && allFinite(s.velB) &&
                allFinite(s.dirB))
        << "step " << i;
  }
  EXPECT_GT(s.wallHitsA[1], 0); // A went on to the wall and back
}

} // namespace
} // namespace spherion
