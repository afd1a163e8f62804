#include "exact_acos.h"
#include "motion_setup.h"
#include "number_format.h"
#include "physics_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace spherion {
namespace {

using test::RecordingObserver;
using test::startedState;

const double kPi = 4 * std::atan(1.0);

TEST(ExactAcos, ExactAtItsEnds)
{
  EXPECT_EQ(exactAcos(0.0), kPi / 2);
  EXPECT_EQ(exactAcos(-0.0), kPi / 2);
  EXPECT_EQ(exactAcos(1.0), 0.0);
  EXPECT_EQ(exactAcos(-1.0), kPi);
}

TEST(ExactAcos, ArgumentsPushedPastTheEndsAreClamped)
{
  const double above = std::nextafter(1.0, 2.0);
  EXPECT_EQ(exactAcos(above), 0.0);
  EXPECT_EQ(exactAcos(-above), kPi);
  EXPECT_EQ(exactAcos(1 + 1e-9), 0.0);
  EXPECT_FALSE(std::isnan(exactAcos(std::nextafter(1.0, 0.0))));
}

TEST(ExactAcos, PrincipalValueBetweenTheEnds)
{
  EXPECT_NEAR(exactAcos(0.5), kPi / 3, 1e-15);
  EXPECT_NEAR(exactAcos(-0.5), 2 * kPi / 3, 1e-15);
  double previous = kPi;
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
  void SetUp() override
  {
    s.massA = s.massB = 10;
    s.velA[0] = 50;
    s.velB[0] = 30;
    s.dirA = {0, 1, 1, 1};
    s.dirB = {0, 1, 1, 1};
    setUpMotion(s, &observer);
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
  for (int k = 1; k <= 3; ++k) {
    EXPECT_DOUBLE_EQ(s.velA[k], 50 / std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(s.velB[k], 30 / std::sqrt(3.0));
    EXPECT_EQ(s.velA[k], s.velA[0] * s.dirA[k]);
  }
  EXPECT_EQ(s.velA[0], 50);
  EXPECT_EQ(s.velB[0], 30);
  EXPECT_NEAR(s.dirA[0], 1, 1e-15);
}

TEST(DvSet, NegativeAxisDirection)
{
  SimState s = startedState();
  RecordingObserver observer;
  s.dirA = {0, 0, -2, 0};
  s.dirB = {0, 1, 0, 0};
  setUpMotion(s, &observer);
  const ConfigTexts t = formatConfig(observer.shown.back());
  EXPECT_EQ(t.parameters.dirA, (TextTriple{"0.00000", "-1.00000", "0.00000"}));
  EXPECT_EQ(t.txtAA, (TextTriple{"90.0", "180.0", "90.0"}));
  EXPECT_EQ(s.dirA[0], 1);
}

TEST(DvSet, ZeroSpeedStillNormalisesTheDirection)
{
  SimState s = startedState();
  s.velA[0] = 0;
  s.dirA = {0, 3, 4, 0};
  s.dirB = {0, 0, 0, 1};
  setUpMotion(s, nullptr);
  EXPECT_EQ(s.dirA[1], 0.6);
  EXPECT_EQ(s.dirA[2], 0.8);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(s.velA[k], 0);
}

// A sphere brought to rest hands over a zero direction: it stays zero, shows as zero with
// right angles, and the sphere keeps velocity 0.
TEST(DvSet, ZeroDirectionStaysZero)
{
  SimState s = startedState();
  RecordingObserver observer;
  s.velA[0] = 40;
  s.dirA = {0, 0, 1, 0};
  s.velB[0] = 0;
  s.dirB = {0, 0, 0, 0};
  setUpMotion(s, &observer);
  EXPECT_EQ(s.dirB, (MagVector{0, 0, 0, 0}));
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(s.velB[k], 0);
  const ConfigTexts t = formatConfig(observer.shown.back());
  EXPECT_EQ(t.parameters.dirB, (TextTriple{"0.00000", "0.00000", "0.00000"}));
  EXPECT_EQ(t.txtAB, (TextTriple{"90.0", "90.0", "90.0"}));
  EXPECT_EQ(s.velA[2], 40);
}

// Ordinary lengths go through the plain formula: each component over the length.
TEST(DvSet, OrdinaryDirectionsFollowTheFormula)
{
  for (const MagVector& typed : {MagVector{0, 1, 2, 3}, MagVector{0, -0.001, 0.5, 7},
                                 MagVector{0, 1e6, -3e5, 2}, MagVector{0, 0.3, -2, 7.7}}) {
    SimState s = startedState();
    s.dirA = typed;
    setUpMotion(s, nullptr);
    const double length =
        std::sqrt((typed[1] * typed[1] + typed[2] * typed[2]) + typed[3] * typed[3]);
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(s.dirA[k], typed[k] / length);
    EXPECT_NEAR(s.dirA[0], 1, 4e-16);
  }
}

// Lengths whose squares under- or overflow still give a unit vector of the same direction.
TEST(DvSet, ExtremeDirectionsBecomeUnitVectors)
{
  const double tiny = std::numeric_limits<double>::denorm_min();
  const MagVector cases[] = {
      {0, 1e-200, 1e-200, 1e-200}, {0, 1e300, 1e300, 1e300},
      {0, -1e-170, 0, 1e-170},     {0, tiny, 0, 0},
      {0, 1e308, -1e308, 1e308},   {0, 1e300, 1e-300, 0},
  };
  for (const MagVector& typed : cases) {
    SimState s = startedState();
    RecordingObserver observer;
    s.velA[0] = 5;
    s.dirA = typed;
    setUpMotion(s, &observer);
    ASSERT_TRUE(test::allFinite(s.dirA)) << typed[1];
    ASSERT_TRUE(test::allFinite(s.velA)) << typed[1];
    EXPECT_NEAR(s.dirA[0], 1, 1e-15) << typed[1];
    const double largest =
        std::max({std::fabs(typed[1]), std::fabs(typed[2]), std::fabs(typed[3])});
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(std::signbit(s.dirA[k]), std::signbit(typed[k]));
      // Only a component negligible beside the largest may vanish.
      EXPECT_EQ(s.dirA[k] == 0, std::fabs(typed[k]) / largest < 1e-250);
    }
    const ConfigTexts t = formatConfig(observer.shown.back());
    if (typed[1] == typed[3] && typed[2] == typed[3]) {
      EXPECT_EQ(t.parameters.dirA, (TextTriple{"0.57735", "0.57735", "0.57735"}));
    }
  }
}

TEST(DvSet, ShowsTheCollisionFrameAndItsAngles)
{
  SimState s = startedState();
  RecordingObserver observer;
  s.dirA = s.dirB = {0, 1, 0, 0};
  const double h = std::sqrt(0.5);
  s.vecN = {1, h, h, 0};
  s.vecC = {1, -h, h, 0};
  s.vecT = {1, 0, 0, 1};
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
