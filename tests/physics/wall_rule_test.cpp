#include "wall_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>

namespace spherion {
namespace {

constexpr double kHalf = 222.5;
constexpr double kStep = 0.3;
constexpr double kRadius = 10;
constexpr double kPlane = kHalf - kRadius; // 212.5

struct WallCase {
  std::string name;
  PixelPoint p;
  Vec3 v;
  unsigned reflected; // axisBit of each axis
  double fraction;    // -1 when no wall is reached
};

void PrintTo(const WallCase& c, std::ostream* os)
{
  *os << c.name;
}

class WallRuleCases : public testing::TestWithParam<WallCase> {};

TEST_P(WallRuleCases, ReflectsCountsAndPutsBack)
{
  const WallCase& c = GetParam();
  const PixelPoint moved = c.p + c.v * kStep;
  Sphere sphere;
  sphere.position = moved;
  sphere.direction = c.v;
  sphere.wallHits = {5, 5, 5};

  const WallResult r = applyWallRule({kRadius, kHalf, kStep, c.p, moved, c.v});
  reflect(sphere, r);

  EXPECT_EQ(r.reflectedAxes, c.reflected);
  EXPECT_NEAR(r.fraction, c.fraction, 1e-12);
  for (Axis k : kAxes) {
    const bool hit = c.reflected & axisBit(k);
    const int axis = static_cast<int>(k);
    EXPECT_EQ(sphere.direction[k], hit ? -c.v[k] : c.v[k]) << "axis " << axis;
    EXPECT_EQ(sphere.wallHits[k], hit ? 6 : 5) << "axis " << axis;
    if (c.fraction < 0)
      EXPECT_EQ(sphere.position[k], moved[k]);
    else
      EXPECT_NEAR(sphere.position[k], c.p[k] + c.v[k] * kStep * c.fraction, 1e-12);
    EXPECT_TRUE(std::isfinite(sphere.position[k]));
  }
}

// Step lengths are v * 0.3: a speed of 10 moves 3 along its axis.
INSTANTIATE_TEST_SUITE_P(
    Table, WallRuleCases,
    testing::Values(WallCase{"None", {0, 0, 0}, {10, 10, 10}, 0, -1},
                    WallCase{"XOnlyUpper", {210, 0, 0}, {10, 5, 0}, 0b001, 2.5 / 3},
                    WallCase{"YOnlyLower", {0, -211, 0}, {0, -10, 0}, 0b010, 1.5 / 3},
                    WallCase{"ZOnlyUpper", {0, 0, 212}, {-3, 1, 10}, 0b100, 0.5 / 3},
                    WallCase{"TouchingThePlaneCounts", {209.5, 0, 0}, {10, 0, 0}, 0b001, 1},
                    WallCase{"StartingOnThePlaneOutward", {kPlane, 0, 0}, {10, 0, 0}, 0b001, 0},
                    WallCase{"XAndYEqual", {210, -210, 0}, {10, -10, 0}, 0b011, 2.5 / 3},
                    WallCase{"XYZEqual", {-211, 211, 211}, {-10, 10, 10}, 0b111, 1.5 / 3},
                    WallCase{"XBeforeY", {211, 210, 0}, {10, 10, 0}, 0b001, 1.5 / 3},
                    WallCase{"YBeforeX", {210, 211, 0}, {10, 10, 0}, 0b010, 1.5 / 3},
                    WallCase{"ZBeforeXAndY", {210, 210, 212}, {10, 10, 10}, 0b100, 0.5 / 3},
                    WallCase{"XAndZTieBeforeY", {211, 210, -211}, {10, 10, -10}, 0b101, 1.5 / 3},
                    // Unequal speeds: the fraction, not the distance, decides.
                    WallCase{"FasterAxisFirst", {200, 210, 0}, {100, 10, 0}, 0b001, 12.5 / 30},
                    // A sphere a collision left beyond a plane: standing still along the axis (0 /
                    // 0) or heading back in is not a wall hit; still heading out reflects at once,
                    // where it stands.
                    WallCase{"BeyondThePlaneStill", {215, 0, 0}, {0, 10, 0}, 0, -1},
                    WallCase{"BeyondThePlaneHeadingIn", {230, 0, 0}, {-10, 0, 0}, 0, -1},
                    WallCase{"BeyondThePlaneHeadingOut", {-230, 0, 0}, {-10, 0, 0}, 0b001, 0},
                    WallCase{
                        "BeyondOnePlaneHittingAnother", {215, 211, 0}, {0, 10, 0}, 0b010, 1.5 / 3}),
    [](const testing::TestParamInfo<WallCase>& info) { return info.param.name; });

// The rule as first written, for a sphere that starts inside the box.
WallResult literalRule(const PixelPoint& p, PixelPoint& q, const Vec3& v, Vec3& dir,
                       WallCounts& counters)
{
  Vec3 f{-1, -1, -1};
  for (Axis k : kAxes) {
    if (q[k] <= kRadius - kHalf)
      f[k] = std::fabs(p[k] - (kRadius - kHalf)) / std::fabs(q[k] - p[k]);
    else if (q[k] >= kHalf - kRadius)
      f[k] = std::fabs(p[k] - (kHalf - kRadius)) / std::fabs(q[k] - p[k]);
  }
  WallResult r;
  double fmin = -1;
  for (Axis k : kAxes)
    if (f[k] >= 0 && (fmin < 0 || f[k] < fmin))
      fmin = f[k];
  if (fmin < 0)
    return r;
  for (Axis k : kAxes) {
    if (f[k] == fmin) {
      dir[k] = -dir[k];
      counters[k] += 1;
      r.reflectedAxes |= axisBit(k);
    }
  }
  for (Axis k : kAxes)
    q[k] = p[k] + v[k] * kStep * fmin;
  r.fraction = fmin;
  return r;
}

// From inside the box the rule is the literal one, bit for bit.
TEST(WallRule, FromInsideTheBoxMatchesTheLiteralRule)
{
  std::mt19937_64 rng(20240611);
  std::uniform_real_distribution<double> nearWall(kPlane - 40, kPlane);
  std::uniform_real_distribution<double> speed(-150, 150);
  std::bernoulli_distribution flip(0.5), onPlane(0.05);
  int reflections = 0;
  for (int i = 0; i < 20000; ++i) {
    PixelPoint p{};
    Vec3 v{};
    for (Axis k : kAxes) {
      p[k] = onPlane(rng) ? kPlane : nearWall(rng);
      if (flip(rng))
        p[k] = -p[k];
      v[k] = speed(rng);
    }
    PixelPoint q2{};
    for (Axis k : kAxes)
      q2[k] = p[k] + v[k] * kStep;
    Sphere mineSphere;
    mineSphere.position = q2;
    mineSphere.direction = v;
    Vec3 d2 = v;
    WallCounts c2{};
    const bool clear = clearOfWalls(kRadius, kHalf, mineSphere.position);
    const WallResult mine = applyWallRule({kRadius, kHalf, kStep, p, mineSphere.position, v});
    reflect(mineSphere, mine);
    const PixelPoint& q1 = mineSphere.position;
    const Vec3& d1 = mineSphere.direction;
    const WallCounts& c1 = mineSphere.wallHits;
    // A step the quick test lets pass never reaches a wall.
    if (clear) {
      ASSERT_EQ(mine.reflectedAxes, 0u) << i;
      ASSERT_EQ(q1, q2) << i;
    }
    // A still sphere on a plane is the 0 / 0 the literal rule cannot settle.
    bool undefined = false;
    for (Axis k : kAxes)
      undefined |= std::fabs(p[k]) == kPlane && v[k] == 0;
    if (undefined)
      continue;
    const WallResult literal = literalRule(p, q2, v, d2, c2);
    ASSERT_EQ(mine.reflectedAxes, literal.reflectedAxes) << i;
    ASSERT_EQ(mine.fraction, literal.fraction) << i;
    ASSERT_EQ(q1, q2) << i;
    ASSERT_EQ(d1, d2) << i;
    ASSERT_EQ(c1, c2) << i;
    reflections += mine.reflectedAxes != 0;
  }
  EXPECT_GT(reflections, 5000); // the draw really exercises the walls
}

} // namespace
} // namespace spherion
