/*
 * Checks the motion set-up and the maths it rests on. It covers the program's pi built from
 * portable::atan, and exactAcos, which is exact at its ends and clamps arguments just past them.
 * It also covers setUpMotion, which turns each sphere's typed direction into a unit vector, sets
 * velocity to speed times that vector, and passes the resulting parameters to a ConfigObserver.
 * Each set-up test fills a startedState, calls setUpMotion, then either reads the sphere back or
 * formats the last recorded values with formatConfig and compares the texts. A null observer is
 * passed where only the sphere's numbers matter.
 */
#include "exact_acos.h"
#include "motion_setup.h"
#include "number_format.h"
#include "physics_test_support.h"
#include "portable_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace spherion {
namespace {

using test::RecordingObserver;
using test::startedState;

// The program's pi is the one it has always computed, to the last bit, now with its own atan.
TEST(Pi, IsFourTimesTheArcTangentOfOne)
{
  // A volatile read cannot be folded away, so atan is really called on this value and the test
  // checks portable::atan rather than a constant worked out at compile time.
  volatile double one = 1.0; // computed at run time, as the program does
  // Compared as raw bits so that even a one-ulp difference fails; multiplying by 4 is exact in
  // binary, so this compares kPi with atan(1) scaled.
  EXPECT_EQ(test::bitsOf(kPi), test::bitsOf(4 * portable::atan(one)));
}

TEST(ExactAcos, ExactAtItsEnds)
{
  EXPECT_EQ(exactAcos(0.0), kPi / 2);
  // Negative zero must give the same pi/2 as positive zero.
  EXPECT_EQ(exactAcos(-0.0), kPi / 2);
  EXPECT_EQ(exactAcos(1.0), 0.0);
  EXPECT_EQ(exactAcos(-1.0), kPi);
}

TEST(ExactAcos, ArgumentsPushedPastTheEndsAreClamped)
{
  // The smallest double above 1, outside acos's domain, where std::acos would give NaN; exactAcos
  // must clamp it to 0, and its negation to pi.
  const double above = std::nextafter(1.0, 2.0);
  EXPECT_EQ(exactAcos(above), 0.0);
  EXPECT_EQ(exactAcos(-above), kPi);
  EXPECT_EQ(exactAcos(1 + 1e-9), 0.0);
  // Just below 1 is still inside the domain and must give a number.
  EXPECT_FALSE(std::isnan(exactAcos(std::nextafter(1.0, 0.0))));
}

TEST(ExactAcos, PrincipalValueBetweenTheEnds)
{
  // A tolerance of 1e-15 around pi/3 (about 1.047) allows only a few ulps.
  EXPECT_NEAR(exactAcos(0.5), kPi / 3, 1e-15);
  EXPECT_NEAR(exactAcos(-0.5), 2 * kPi / 3, 1e-15);
  // Starts at pi, the largest value acos takes, so the first point x = -1 passes the falling
  // check.
  double previous = kPi;
  // 2001 evenly spaced points from -1 to 1, each within 1e-14 of std::acos, and the values never
  // rise.
  for (int i = -1000; i <= 1000; ++i) {
    const double x = i / 1000.0;
    const double angle = exactAcos(x);
    EXPECT_NEAR(angle, std::acos(x), 1e-14) << x;
    EXPECT_LE(angle, previous) << x; // falls from pi to 0
    previous = angle;
  }
}

// The window's defaults: both directions 1, 1, 1, speeds 50 and 30, masses 10.
class DvSetDefaults : public testing::Test {
protected:
  // All components 1 give length sqrt(3), so each unit component is 1/sqrt(3), shown as 0.57735,
  // and each axis angle is acos(0.57735), shown as 54.7 degrees.
  void SetUp() override
  {
    s.a().mass = s.b().mass = 10;
    s.a().speed = 50;
    s.b().speed = 30;
    s.a().direction = {1, 1, 1};
    s.b().direction = {1, 1, 1};
    setUpMotion(s, &observer);
    // Exactly one parameter set must have been shown, so back() is that one.
    ASSERT_EQ(observer.shown.size(), 1u);
    texts = formatConfig(observer.shown.back());
  }
  SimState s = startedState();
  RecordingObserver observer;
  ConfigTexts texts;
};

TEST_F(DvSetDefaults, ShowsUnitDirectionsSpeedsAndAngles)
{
  EXPECT_EQ(texts.parameters.massA, "10.0");
  EXPECT_EQ(texts.parameters.massB, "10.0");
  EXPECT_EQ(texts.parameters.speedA, "50.000");
  EXPECT_EQ(texts.parameters.speedB, "30.000");
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(texts.parameters.dirA[k], "0.57735");
    EXPECT_EQ(texts.parameters.dirB[k], "0.57735");
    EXPECT_EQ(texts.txtAA[k], "54.7");
    EXPECT_EQ(texts.txtAB[k], "54.7");
  }
}

// The frame is still zero before any collision: zero components show as 0.00000, and acos of 0
// gives right angles, 90.0.
TEST_F(DvSetDefaults, FrameBeforeAnyCollisionIsZero)
{
  for (const auto* t : {&texts.txtDN, &texts.txtDT, &texts.txtDC})
    for (const auto& text : *t)
      EXPECT_EQ(text, "0.00000");
  for (const auto* t : {&texts.txtAN, &texts.txtAT, &texts.txtAC})
    for (const auto& text : *t)
      EXPECT_EQ(text, "90.0");
}

TEST_F(DvSetDefaults, VelocityIsSpeedTimesUnitDirection)
{
  for (Axis k : kAxes) {
    // 50/sqrt(3) is about 28.8675 per axis for A, and 30/sqrt(3) about 17.3205 for B.
    EXPECT_DOUBLE_EQ(s.a().velocity[k], 50 / std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(s.b().velocity[k], 30 / std::sqrt(3.0));
    // Bit-for-bit equality means velocity is formed as speed times the stored unit component, with
    // no other rounding path.
    EXPECT_EQ(s.a().velocity[k], s.a().speed * s.a().direction[k]);
  }
  EXPECT_EQ(s.a().speed, 50);
  EXPECT_EQ(s.b().speed, 30);
  EXPECT_NEAR(s.a().directionLength, 1, 1e-15);
}

// {0, -2, 0} normalises to {0, -1, 0}; acos(-1) is 180 degrees, and the two zero axes give 90.
TEST(DvSet, NegativeAxisDirection)
{
  SimState s = startedState();
  RecordingObserver observer;
  s.a().direction = {0, -2, 0};
  s.b().direction = {1, 0, 0};
  setUpMotion(s, &observer);
  const ConfigTexts t = formatConfig(observer.shown.back());
  EXPECT_EQ(t.parameters.dirA, (TextTriple{"0.00000", "-1.00000", "0.00000"}));
  EXPECT_EQ(t.txtAA, (TextTriple{"90.0", "180.0", "90.0"}));
  EXPECT_EQ(s.a().directionLength, 1);
}

// {3, 4, 0} has length 5, and 3/5 and 4/5 round to the same doubles as the literals 0.6 and 0.8,
// so exact equality holds; speed 0 still leaves velocity zero.
TEST(DvSet, ZeroSpeedStillNormalisesTheDirection)
{
  SimState s = startedState();
  s.a().speed = 0;
  s.a().direction = {3, 4, 0};
  s.b().direction = {0, 0, 1};
  setUpMotion(s, nullptr);
  EXPECT_EQ(s.a().direction.x, 0.6);
  EXPECT_EQ(s.a().direction.y, 0.8);
  for (Axis k : kAxes)
    EXPECT_EQ(s.a().velocity[k], 0);
}

// A sphere brought to rest hands over a zero direction: it stays zero, shows as zero with
// right angles, and the sphere keeps velocity 0.
TEST(DvSet, ZeroDirectionStaysZero)
{
  // A zero direction has no length to divide by: it must stay zero with length 0, shown as zeros
  // and right angles, while A is set up as usual.
  SimState s = startedState();
  RecordingObserver observer;
  s.a().speed = 40;
  s.a().direction = {0, 1, 0};
  s.b().speed = 0;
  s.b().direction = {0, 0, 0};
  setUpMotion(s, &observer);
  EXPECT_EQ(s.b().direction, (Vec3{0, 0, 0}));
  EXPECT_EQ(s.b().directionLength, 0);
  for (Axis k : kAxes)
    EXPECT_EQ(s.b().velocity[k], 0);
  const ConfigTexts t = formatConfig(observer.shown.back());
  EXPECT_EQ(t.parameters.dirB, (TextTriple{"0.00000", "0.00000", "0.00000"}));
  EXPECT_EQ(t.txtAB, (TextTriple{"90.0", "90.0", "90.0"}));
  EXPECT_EQ(s.a().velocity.y, 40);
}

// Ordinary lengths go through the plain formula: each component over the length.
TEST(DvSet, OrdinaryDirectionsFollowTheFormula)
{
  // Each direction is compared bit for bit with its components over the length, summed in the
  // order (x² + y²) + z²; another summing order could change the last bit.
  for (const Vec3& typed :
       {Vec3{1, 2, 3}, Vec3{-0.001, 0.5, 7}, Vec3{1e6, -3e5, 2}, Vec3{0.3, -2, 7.7}}) {
    SimState s = startedState();
    s.a().direction = typed;
    setUpMotion(s, nullptr);
    const double length = std::sqrt((typed.x * typed.x + typed.y * typed.y) + typed.z * typed.z);
    for (Axis k : kAxes)
      EXPECT_EQ(s.a().direction[k], typed[k] / length);
    // 4e-16 is under two ulps of 1.
    EXPECT_NEAR(s.a().directionLength, 1, 4e-16);
  }
}

// Lengths whose squares under- or overflow still give a unit vector of the same direction.
TEST(DvSet, ExtremeDirectionsBecomeUnitVectors)
{
  // denorm_min squares to 0 and 1e300 squares to infinity, so dividing by a plainly computed
  // length would give infinities or NaN for these cases.
  const double tiny = std::numeric_limits<double>::denorm_min();
  const Vec3 cases[] = {
      {1e-200, 1e-200, 1e-200}, {1e300, 1e300, 1e300}, {-1e-170, 0, 1e-170}, {tiny, 0, 0},
      {1e308, -1e308, 1e308},   {1e300, 1e-300, 0},
  };
  for (const Vec3& typed : cases) {
    SimState s = startedState();
    RecordingObserver observer;
    s.a().speed = 5;
    s.a().direction = typed;
    setUpMotion(s, &observer);
    ASSERT_TRUE(test::allFinite(s.a())) << typed.x;
    EXPECT_NEAR(s.a().directionLength, 1, 1e-15) << typed.x;
    const double largest = std::max({std::fabs(typed.x), std::fabs(typed.y), std::fabs(typed.z)});
    for (Axis k : kAxes) {
      // Every component keeps its sign; typed zeros are positive and must stay so.
      EXPECT_EQ(std::signbit(s.a().direction[k]), std::signbit(typed[k]));
      // Only a component negligible beside the largest may vanish.
      EXPECT_EQ(s.a().direction[k] == 0, std::fabs(typed[k]) / largest < 1e-250);
    }
    const ConfigTexts t = formatConfig(observer.shown.back());
    // Only the cases with all three components equal, {1e-200, ...} and {1e300, ...}, must show
    // the same 0.57735 as {1, 1, 1}.
    if (typed.x == typed.z && typed.y == typed.z) {
      EXPECT_EQ(t.parameters.dirA, (TextTriple{"0.57735", "0.57735", "0.57735"}));
    }
  }
}

TEST(DvSet, ShowsTheCollisionFrameAndItsAngles)
{
  SimState s = startedState();
  RecordingObserver observer;
  s.a().direction = s.b().direction = {1, 0, 0};
  // h is sqrt(0.5), about 0.70711: n lies at 45 degrees in the x-y plane, c at 135 degrees from x,
  // and t along z, so acos(±0.70711) gives 45 and 135 degrees.
  const double h = std::sqrt(0.5);
  s.frame.n = {h, h, 0};
  s.frame.c = {-h, h, 0};
  s.frame.t = {0, 0, 1};
  s.frame.lengthN = s.frame.lengthC = s.frame.lengthT = 1;
  setUpMotion(s, &observer);
  const ConfigTexts t = formatConfig(observer.shown.back());
  EXPECT_EQ(t.txtDN, (TextTriple{"0.70711", "0.70711", "0.00000"}));
  EXPECT_EQ(t.txtAN, (TextTriple{"45.0", "45.0", "90.0"}));
  EXPECT_EQ(t.txtDC, (TextTriple{"-0.70711", "0.70711", "0.00000"}));
  EXPECT_EQ(t.txtAC, (TextTriple{"135.0", "45.0", "90.0"}));
  EXPECT_EQ(t.txtDT, (TextTriple{"0.00000", "0.00000", "1.00000"}));
  EXPECT_EQ(t.txtAT, (TextTriple{"90.0", "90.0", "0.0"}));
}

} // namespace
} // namespace spherion
