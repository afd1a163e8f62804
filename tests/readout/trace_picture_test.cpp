// The trace view's frame as numbers: where each sphere is painted, how large, in which
// colour and in which order, and the box's lines.
#include "trace_picture.h"

#include "sim_state.h"

#include <gtest/gtest.h>

namespace spherion {
namespace {

// Expected surface coordinates are written as multiples of T; the surface runs from 0 to 2T on
// each axis, with a sphere at x = 0 and y = 0 landing on (T, T).
constexpr double T = kBoxHalf;

SimState started()
{
  SimState s;
  applyStartupConstants(s);
  return s;
}

TEST(TracePictureTest, StartingPlacesAreDrawnMidBoxWithBOverA)
{
  const SimState s = started();
  const auto discs = traceDiscs(s);
  // Equal depth: A first, so that B covers it.
  ASSERT_EQ(discs[0].sphere, SphereId::A);
  ASSERT_EQ(discs[1].sphere, SphereId::B);
  EXPECT_DOUBLE_EQ(discs[0].centre.x, T);
  EXPECT_DOUBLE_EQ(discs[0].centre.y, 0.625 * T);
  EXPECT_DOUBLE_EQ(discs[1].centre.x, T);
  EXPECT_DOUBLE_EQ(discs[1].centre.y, 1.375 * T);
  EXPECT_DOUBLE_EQ(discs[0].radius, 7.5);
  EXPECT_DOUBLE_EQ(discs[1].radius, 7.5);
  EXPECT_EQ(discs[0].fill, PaletteColour::LightBlue);
  EXPECT_EQ(discs[1].fill, PaletteColour::LightRed);
}

TEST(TracePictureTest, TheFartherSphereComesFirstAndTheWallsScaleIt)
{
  SimState s = started();
  const double r = s.a().radius;
  s.a().position = {-50, 20, T - r};  // touching the near wall
  s.b().position = {30, -40, -T + r}; // touching the far wall
  const auto discs = traceDiscs(s);
  // B has the lower z, so it is drawn first and A, drawn second, covers it.
  ASSERT_EQ(discs[0].sphere, SphereId::B);
  ASSERT_EQ(discs[1].sphere, SphereId::A);
  // Both factors fit scale = (3T + z) / (4T): z = T - r gives (4T - r) / (4T) and z = -T + r gives
  // (2T + r) / (4T), so the near wall draws at full size and the far wall at half; the radius and
  // the offsets from T shrink by the same factor.
  const double near = (4 * T - r) / (4 * T);
  const double far = (2 * T + r) / (4 * T);
  EXPECT_DOUBLE_EQ(discs[1].radius, r * near);
  // x is added to T but y is subtracted, so y = 20 lands at T - 20 · near and the picture's y runs
  // the other way.
  EXPECT_DOUBLE_EQ(discs[1].centre.x, T - 50 * near);
  EXPECT_DOUBLE_EQ(discs[1].centre.y, T - 20 * near);
  EXPECT_DOUBLE_EQ(discs[0].radius, r * far);
  EXPECT_DOUBLE_EQ(discs[0].centre.x, T + 30 * far);
  EXPECT_DOUBLE_EQ(discs[0].centre.y, T + 40 * far);
}

TEST(TracePictureTest, ColoursFollowTheLastStepsFlags)
{
  const struct {
    bool hit, zWallA, zWallB;
    PaletteColour a, b;
  } rows[] = {
      {false, false, false, PaletteColour::LightBlue, PaletteColour::LightRed},
      {false, true, false, PaletteColour::LightCyan, PaletteColour::LightRed},
      {false, false, true, PaletteColour::LightBlue, PaletteColour::LightCyan},
      {false, true, true, PaletteColour::LightCyan, PaletteColour::LightCyan},
      {true, false, false, PaletteColour::Yellow, PaletteColour::Yellow},
      {true, true, true, PaletteColour::Yellow, PaletteColour::Yellow},
  };
  // A set hit flag turns both discs Yellow whatever the wall flags; otherwise each sphere's own
  // z-wall flag alone turns it LightCyan.
  for (const auto& row : rows) {
    SimState s = started();
    s.hitFlagAB = row.hit;
    s.a().zWallFlag = row.zWallA;
    s.b().zWallFlag = row.zWallB;
    const auto discs = traceDiscs(s);
    // Labels any failure with the three flags as digits, for example 010.
    SCOPED_TRACE(testing::Message() << row.hit << row.zWallA << row.zWallB);
    EXPECT_EQ(discs[0].fill, row.a);
    EXPECT_EQ(discs[1].fill, row.b);
  }
  // The palette's RGB values are fixed as well, including the colour used for the box's lines.
  EXPECT_EQ(paletteRgb(PaletteColour::LightBlue), 0x0000ffu);
  EXPECT_EQ(paletteRgb(PaletteColour::LightCyan), 0x00ffffu);
  EXPECT_EQ(paletteRgb(PaletteColour::LightRed), 0xff0000u);
  EXPECT_EQ(paletteRgb(PaletteColour::Yellow), 0xffff00u);
  EXPECT_EQ(paletteRgb(kTraceLineColour), 0xffffffu);
}

TEST(TracePictureTest, TheBoxRunsFromTheSurfacesCornersToTheFarWall)
{
  // The box's points match the discs' scale: the far wall at factor 0.5 spans 0.5T to 1.5T, the
  // mid-section's 0.25T and 1.75T match factor 0.75, which is depth z = 0, and each edge joins a
  // surface corner at factor 1 to a far-wall corner.
  const TraceBox box = traceBox(T);
  const auto expectAt = [](const SurfacePoint& p, double fx, double fy) {
    EXPECT_DOUBLE_EQ(p.x, fx * T);
    EXPECT_DOUBLE_EQ(p.y, fy * T);
  };
  expectAt(box.farWall[0], 0.5, 0.5);
  expectAt(box.farWall[1], 1.5, 1.5);
  expectAt(box.midSection[0], 0.25, 0.25);
  expectAt(box.midSection[1], 1.75, 1.75);
  // Each row gives one edge's start x and y, then its end x and y, in units of T: the four surface
  // corners to the four far-wall corners.
  const double ends[4][4] = {
      {0, 0, 0.5, 0.5}, {0, 2, 0.5, 1.5}, {2, 0, 1.5, 0.5}, {2, 2, 1.5, 1.5}};
  for (int i = 0; i < 4; ++i) {
    expectAt(box.edges[i][0], ends[i][0], ends[i][1]);
    expectAt(box.edges[i][1], ends[i][2], ends[i][3]);
  }
}

} // namespace
} // namespace spherion
