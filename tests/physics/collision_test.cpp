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
using test::setVelocity;
using test::startedState;

TEST(CollisionResponse, EqualMassesHeadOnExchangeTheNormalComponent)
{
  SimState s = startedState();
  s.a().mass = s.b().mass = 10;
  setVelocity(s.a(), 0, -50, 0);
  setVelocity(s.b(), 0, 0, 0);
  resolveImpact(s, contactAt({0, 10, 0}, {0, -10, 0}), nullptr);
  EXPECT_NEAR(s.a().speed, 0, 1e-12);
  EXPECT_NEAR(s.b().velocity.y, -50, 1e-12);
  EXPECT_NEAR(s.b().velocity.x, 0, 1e-12);
  EXPECT_NEAR(s.b().velocity.z, 0, 1e-12);
  EXPECT_EQ(s.a().position.y, 10);
  EXPECT_EQ(s.b().position.y, -10);
}

// The line of centres along y: g is a right angle, C = (0, 0, -N2), T = (-1, 0, 0).
TEST(CollisionResponse, FrameForALineOfCentresAlongY)
{
  SimState s = startedState();
  s.a().mass = s.b().mass = 1;
  setVelocity(s.a(), 0, -1, 0);
  resolveImpact(s, contactAt({3, 10, -2}, {3, -10, -2}), nullptr);
  EXPECT_EQ(s.frame.n, (Vec3{0, 1, 0}));
  EXPECT_EQ(s.frame.lengthN, 1);
  EXPECT_NEAR(s.frame.c.x, 0, 1e-15);
  EXPECT_NEAR(s.frame.c.y, 0, 1e-15);
  EXPECT_NEAR(s.frame.c.z, -1, 1e-15);
  EXPECT_NEAR(s.frame.t.x, -1, 1e-15);
  EXPECT_NEAR(s.frame.t.y, 0, 1e-15);
  EXPECT_NEAR(s.frame.t.z, 0, 1e-15);
}

// Random lines of centres: N points from B to A, and N, C, T are a right-handed
// orthonormal frame with C in the plane of N and the y axis, T in the x-z plane.
TEST(CollisionResponse, FrameIsRightHandedAndOrthonormal)
{
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> coord(-1, 1);
  for (int i = 0; i < 2000; ++i) {
    SimState s = startedState();
    s.a().mass = s.b().mass = 1;
    Vec3 n;
    n.x = coord(rng);
    n.y = coord(rng);
    n.z = coord(rng);
    const double len = length(n);
    if (len < 1e-3)
      continue;
    const PixelPoint a{50 + 20 * n.x / len, 20 * n.y / len, -30 + 20 * n.z / len};
    resolveImpact(s, contactAt(a, {50, 0, -30}), nullptr);
    const Vec3 &N = s.frame.n, &C = s.frame.c, &T = s.frame.t;
    for (Axis k : kAxes)
      ASSERT_NEAR(N[k], n[k] / len, 1e-12);
    EXPECT_NEAR(s.frame.lengthN, 1, 1e-15);
    EXPECT_NEAR(s.frame.lengthC, 1, 1e-14);
    EXPECT_NEAR(s.frame.lengthT, 1, 1e-14);
    EXPECT_NEAR(dot(N, C), 0, 1e-14);
    EXPECT_NEAR(dot(N, T), 0, 1e-14);
    EXPECT_NEAR(dot(C, T), 0, 1e-14);
    EXPECT_NEAR(T.y, 0, 1e-14);
    // C lies in the plane of N and y: its x:z ratio is N's.
    EXPECT_NEAR(C.x * N.z - C.z * N.x, 0, 1e-14);
    // Right-handed: N x C = T.
    EXPECT_NEAR(N.y * C.z - N.z * C.y, T.x, 1e-14);
    EXPECT_NEAR(N.z * C.x - N.x * C.z, T.y, 1e-14);
    EXPECT_NEAR(N.x * C.y - N.y * C.x, T.z, 1e-14);
  }
}

// Moving together along the normal there is nothing to exchange.
TEST(CollisionResponse, EqualNormalComponentsStayUnchanged)
{
  SimState s = startedState();
  s.a().mass = 3;
  s.b().mass = 7;
  setVelocity(s.a(), 0, 20, 5);
  setVelocity(s.b(), 0, 20, -5);
  resolveImpact(s, contactAt({0, 10, 0}, {0, -10, 0}), nullptr);
  EXPECT_NEAR(s.a().velocity.y, 20, 1e-12);
  EXPECT_NEAR(s.b().velocity.y, 20, 1e-12);
  EXPECT_NEAR(s.a().velocity.z, 5, 1e-12);
  EXPECT_NEAR(s.b().velocity.z, -5, 1e-12);
}

// Equal masses, A at rest, B's velocity exactly along the line of centres in the frame's
// own rounding: B stops dead. Its zero direction gives no NaN, and the run goes on.
TEST(CollisionResponse, SphereBroughtToRestKeepsTheRunGoing)
{
  SimState s = startedState();
  s.a().mass = s.b().mass = 5;
  const ContactResult contact = contactAt({20, 0, 0}, {0, 0, 0});
  // Learn the frame these centres give, then aim B so that its C and T components vanish.
  {
    SimState probe = s;
    setVelocity(probe.b(), 1, 0, 0);
    resolveImpact(probe, contact, nullptr);
    ASSERT_EQ(probe.frame.n, (Vec3{1, 0, 0}));
    ASSERT_EQ(probe.frame.lengthN, 1);
    ASSERT_EQ(probe.frame.c.y, 1);
    setVelocity(s.b(), 50, -(probe.frame.c.x * 50), 0);
  }
  setVelocity(s.a(), 0, 0, 0);
  test::RecordingObserver observer;
  resolveImpact(s, contact, &observer);

  EXPECT_EQ(s.b().speed, 0);
  EXPECT_EQ(s.b().velocity, (Vec3{0, 0, 0}));
  EXPECT_EQ(s.b().directionLength, 0);
  EXPECT_EQ(s.b().direction, (Vec3{0, 0, 0}));
  EXPECT_NEAR(s.a().velocity.x, 50, 1e-12);
  const ConfigTexts shown = formatConfig(observer.shown.back());
  EXPECT_EQ(shown.parameters.speedB, "0.000");
  EXPECT_EQ(shown.txtAB, (TextTriple{"90.0", "90.0", "90.0"}));

  StepHooks hooks;
  for (int i = 0; i < 200; ++i) {
    timeStep(s, RunMode::Animated, hooks);
    ASSERT_TRUE(allFinite(s.a()) && allFinite(s.b())) << "step " << i;
  }
  EXPECT_GT(s.a().wallHits.x, 0); // A went on to the wall and back
}

} // namespace
} // namespace spherion
