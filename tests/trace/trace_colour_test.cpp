// The spheres' colours in the trace view follow what the last step did, and the nearer
// sphere covers the other.
#include "trace_image_probe.h"

#include "motion_setup.h"
#include "time_step.h"

#include <gtest/gtest.h>

#include <string>

namespace spherion {
namespace {

using namespace test;

// One row of the colour table: the flags the last step left and the palette colour each disc must
// show.
struct ColourCase {
  const char* name;
  bool hit, zA, zB;
  PaletteColour colourA, colourB;
};
// Lets gtest name a failing case by its name instead of raw bytes.
void PrintTo(const ColourCase& c, std::ostream* os)
{
  *os << c.name;
}

class SphereColours : public testing::TestWithParam<ColourCase> {};

// With T = traceHalf, A's disc is checked at (T, 0.625T) and B's at (T, 1.375T) with 7.5 as the
// third value. For T = 200 these are (200, 125) and (200, 275).
TEST_P(SphereColours, FollowTheLastStep)
{
  const ColourCase c = GetParam();
  SimState s = startState();
  s.hitFlagAB = c.hit;
  s.a().zWallFlag = c.zA;
  s.b().zWallFlag = c.zB;
  const double T = s.traceHalf;
  const QImage image = render(s);
  expectDisc(image, {T, 0.625 * T, 7.5}, c.colourA);
  expectDisc(image, {T, 1.375 * T, 7.5}, c.colourB);
}

// The rows show z flags turning only their own sphere cyan and a collision turning both yellow
// whatever the z flags.
INSTANTIATE_TEST_SUITE_P(
    Flags, SphereColours,
    testing::Values(ColourCase{"ordinary", false, false, false, kLightBlue, kLightRed},
                    ColourCase{"z_wall_A", false, true, false, kLightCyan, kLightRed},
                    ColourCase{"z_wall_B", false, false, true, kLightBlue, kLightCyan},
                    ColourCase{"z_wall_both", false, true, true, kLightCyan, kLightCyan},
                    ColourCase{"collision", true, false, false, kYellow, kYellow},
                    ColourCase{"collision_despite_z", true, true, true, kYellow, kYellow}),
    [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

// Sets a sphere's speed and direction the way a run does.
void setMotion(SimState& s, double speedA, Vec3 dirA, double speedB, Vec3 dirB)
{
  // Speed and direction are set first because setUpMotion derives the motion from them.
  s.a().speed = speedA;
  s.b().speed = speedB;
  s.a().direction = dirA;
  s.b().direction = dirB;
  setUpMotion(s, nullptr);
}

TEST(TraceDraw, ZWallReflectionShowsCyanForOneStep)
{
  SimState s = startState();
  const double T = s.traceHalf;
  // A sits 1 px short of the near wall and moves towards it at 50 px/s, so the first step reflects
  // it, as the assert on wallHits.z confirms.
  s.a().position = {0, 100, T - s.a().radius - 1}; // 1 px before the near wall, heading for it
  s.b().position = {0, -100, 0};
  setMotion(s, 50, {0, 0, 1}, 0, {1, 0, 0});
  StepHooks hooks;

  timeStep(s, RunMode::Animated, hooks);
  ASSERT_EQ(s.a().wallHits.z, 1);
  QImage image = render(s);
  expectDisc(image, expectedDisc(T, s.a().position, s.a().radius), kLightCyan);
  expectDisc(image, expectedDisc(T, s.b().position, s.b().radius), kLightRed);

  // The cyan lasts one step: the next step has no z hit and A turns back to light blue.
  timeStep(s, RunMode::Animated, hooks);
  image = render(s);
  expectDisc(image, expectedDisc(T, s.a().position, s.a().radius), kLightBlue);
}

TEST(TraceDraw, XWallReflectionKeepsTheColour)
{
  SimState s = startState();
  const double T = s.traceHalf;
  // An x reflection counts a hit but leaves A light blue.
  s.a().position = {T - s.a().radius - 1, 100, 100}; // in front of the middle section's outline
  setMotion(s, 50, {1, 0, 0}, 0, {1, 0, 0});
  StepHooks hooks;
  timeStep(s, RunMode::Animated, hooks);
  ASSERT_EQ(s.a().wallHits.x, 1);
  expectDisc(render(s), expectedDisc(T, s.a().position, s.a().radius), kLightBlue);
}

TEST(TraceDraw, CollisionShowsBothYellowWhateverTheZFlags)
{
  SimState s = startState();
  const double T = s.traceHalf;
  // A and B start 30 px apart, heading at each other at 50 px/s; the assert confirms they collide
  // in the first step.
  s.a().position = {0, 15, 0};
  s.b().position = {0, -15, 0};
  setMotion(s, 50, {0, -1, 0}, 50, {0, 1, 0});
  s.a().zWallFlag = true; // left over from an earlier step
  s.b().zWallFlag = true;
  StepHooks hooks;
  timeStep(s, RunMode::Animated, hooks);
  ASSERT_EQ(s.hitCountAB, 1);
  const QImage image = render(s);
  expectDisc(image, expectedDisc(T, s.a().position, s.a().radius), kYellow, Surroundings::Skip);
  expectDisc(image, expectedDisc(T, s.b().position, s.b().radius), kYellow, Surroundings::Skip);
}

struct OrderCase {
  const char* name;
  double zA, zB;
  PaletteColour colourOnTop;
};
void PrintTo(const OrderCase& c, std::ostream* os)
{
  *os << c.name;
}

class DepthOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(DepthOrder, NearerSphereCoversTheOther)
{
  const OrderCase c = GetParam();
  SimState s = startState();
  s.a().position = {-4, 0, c.zA};
  s.b().position = {4, 0, c.zB};
  const QImage image = render(s);
  // Both discs cover the middle between their centres.
  const double T = s.traceHalf;
  // Each centre's x offset is scaled by f = (z + 3T)/(4T): 1 at z = T, 0.5 at z = -T. For T = 200
  // and zA = 5, fA = 605/800, about 0.756. The midpoint of the scaled centres must show the nearer
  // sphere's colour.
  const double fA = (c.zA + 3 * T) / (4 * T), fB = (c.zB + 3 * T) / (4 * T);
  EXPECT_EQ(colourAt(image, T + (-4 * fA + 4 * fB) / 2, T), palette(c.colourOnTop));
}

// At equal depth B is drawn over A. Otherwise the larger z is nearer, so in the last case A at
// -100 covers B at -110.
INSTANTIATE_TEST_SUITE_P(Depths, DepthOrder,
                         testing::Values(OrderCase{"equal_depth_B_over_A", 0, 0, kLightRed},
                                         OrderCase{"A_nearer", 5, 0, kLightBlue},
                                         OrderCase{"B_nearer", -5, 0, kLightRed},
                                         OrderCase{"A_nearer_far_side", -100, -110, kLightBlue}),
                         [](const testing::TestParamInfo<OrderCase>& info) {
                           return std::string(info.param.name);
                         });

} // namespace
} // namespace spherion
