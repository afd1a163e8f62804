#include "trace_draw.h"

#include "motion_setup.h"
#include "program_style.h"
#include "sim_state.h"
#include "time_step.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

// Readable colours in failure messages.
inline void PrintTo(const QColor& c, std::ostream* os)
{
  *os << c.name().toStdString();
}

namespace spherion {
namespace {

constexpr PaletteColour kBlack = PaletteColour::Black, kLightBlue = PaletteColour::LightBlue,
                        kLightCyan = PaletteColour::LightCyan, kLightRed = PaletteColour::LightRed,
                        kYellow = PaletteColour::Yellow, kWhite = PaletteColour::BrightWhite;

SimState startState()
{
  SimState s;
  applyStartupConstants(s);
  return s;
}

QImage render(const SimState& s, qreal dpr = 1)
{
  QImage image = makeTraceImage(s.traceHalf, dpr);
  drawTrace(image, s);
  return image;
}

// The colour of the pixel that a drawing coordinate names (pixel x covers x to x + 1).
QColor colourAt(const QImage& image, double x, double y)
{
  const qreal dpr = image.devicePixelRatio();
  return QColor(image.pixel(static_cast<int>(std::floor((x + 0.5) * dpr)),
                            static_cast<int>(std::floor((y + 0.5) * dpr))));
}

QColor palette(PaletteColour colour)
{
  return ui::paletteColour(colour);
}

// Perspective written out on its own terms: s = (z + 3T) / (4T).
struct Expected {
  double cx, cy, r;
};
Expected expectedDisc(double T, const MagVector& p, double radius)
{
  const double f = (p[3] + 3 * T) / (4 * T);
  return {T + p[1] * f, T - p[2] * f, radius * f};
}

// Fill inside, black outside, and a white outline between, in eight directions. The
// samples keep 2 px from the outline so that smoothed edges never decide. Spheres in
// contact cover each other's surroundings; then only the inside is checked.
enum class Surroundings { Check, Skip };
void expectDisc(const QImage& image, const Expected& d, PaletteColour fill,
                Surroundings around = Surroundings::Check)
{
  SCOPED_TRACE(testing::Message() << "disc at " << d.cx << ", " << d.cy << " r " << d.r);
  EXPECT_EQ(colourAt(image, d.cx, d.cy), palette(fill));
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::atan(1.0);
    const double dx = std::cos(a), dy = std::sin(a);
    EXPECT_EQ(colourAt(image, d.cx + dx * (d.r - 2), d.cy + dy * (d.r - 2)), palette(fill))
        << "inside, direction " << i;
    if (around == Surroundings::Check) {
      EXPECT_EQ(colourAt(image, d.cx + dx * (d.r + 2), d.cy + dy * (d.r + 2)), palette(kBlack))
          << "outside, direction " << i;
    }
  }
  // The outline on the horizontal: near the rim some pixel is at least half white whatever
  // the fill (blue, red, cyan and yellow each lack one channel, black all three). A rim
  // that falls between two pixels shares its white between them.
  int brightest = 0;
  for (double t = d.r - 1; t <= d.r + 1; t += 0.5) {
    const QColor c = colourAt(image, d.cx + t, d.cy);
    brightest = std::max(brightest, std::min({c.red(), c.green(), c.blue()}));
  }
  EXPECT_GE(brightest, 112) << "white outline";
}

// A dotted line: every sample is white or black, some of each, and the rows or columns
// beside it stay black.
struct Segment {
  const char* name;
  int x0, y0, dx, dy, length; // pixels (x0 + i*dx, y0 + i*dy), i = 0 .. length-1
  int sideX, sideY;           // offset to a neighbouring pixel off the line
};
void PrintTo(const Segment& s, std::ostream* os)
{
  *os << s.name;
}

class BoxLines : public testing::TestWithParam<Segment> {};

TEST_P(BoxLines, DottedWhiteOnBlackAtItsPlace)
{
  const Segment seg = GetParam();
  const QImage image = render(startState());
  int white = 0, black = 0;
  for (int i = 0; i < seg.length; ++i) {
    const int x = seg.x0 + i * seg.dx, y = seg.y0 + i * seg.dy;
    const QColor c(image.pixel(x, y));
    if (c == palette(kWhite))
      ++white;
    else if (c == palette(kBlack))
      ++black;
    else
      ADD_FAILURE() << "pixel " << x << ", " << y << " is " << c.name().toStdString();
    EXPECT_EQ(QColor(image.pixel(x + seg.sideX, y + seg.sideY)), palette(kBlack))
        << "beside the line at " << x << ", " << y;
    EXPECT_EQ(QColor(image.pixel(x - seg.sideX, y - seg.sideY)), palette(kBlack))
        << "beside the line at " << x << ", " << y;
  }
  EXPECT_GE(white, seg.length / 5);
  EXPECT_GE(black, seg.length / 5);
}

// T = 222.5: the far wall spans 111.25 to 333.75, the middle section 55.625 to 389.375,
// each on its nearest pixel; the z edges run from the surface corners to the far wall's.
// Samples stay clear of the corners, where lines meet.
INSTANTIATE_TEST_SUITE_P(
    Box, BoxLines,
    testing::Values(Segment{"far top", 120, 111, 1, 0, 200, 0, 1},
                    Segment{"far bottom", 120, 334, 1, 0, 200, 0, 1},
                    Segment{"far left", 111, 120, 0, 1, 200, 1, 0},
                    Segment{"far right", 334, 120, 0, 1, 200, 1, 0},
                    Segment{"middle top", 65, 56, 1, 0, 310, 0, 1},
                    Segment{"middle bottom", 65, 389, 1, 0, 310, 0, 1},
                    Segment{"middle left", 56, 65, 0, 1, 310, 1, 0},
                    Segment{"middle right", 389, 65, 0, 1, 310, 1, 0},
                    Segment{"edge top left outer", 3, 3, 1, 1, 48, 2, 0},
                    Segment{"edge top left inner", 60, 60, 1, 1, 48, 2, 0},
                    Segment{"edge bottom left outer", 3, 442, 1, -1, 48, 2, 0},
                    Segment{"edge bottom left inner", 60, 385, 1, -1, 48, 2, 0},
                    Segment{"edge top right outer", 442, 3, -1, 1, 48, 2, 0},
                    Segment{"edge top right inner", 385, 60, -1, 1, 48, 2, 0},
                    Segment{"edge bottom right outer", 442, 442, -1, -1, 48, 2, 0},
                    Segment{"edge bottom right inner", 385, 385, -1, -1, 48, 2, 0}),
    [](const testing::TestParamInfo<Segment>& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ')
          c = '_';
      return name;
    });

TEST(TraceDraw, NothingElseOnTheBackground)
{
  // Well away from every line and from the spheres, the surface is black.
  const QImage image = render(startState());
  for (auto [x, y] : {std::pair{30, 200}, {200, 30}, {415, 250}, {250, 415}, {160, 220}, {300, 220}})
    EXPECT_EQ(QColor(image.pixel(x, y)), palette(kBlack)) << x << ", " << y;
}

TEST(TraceDraw, SpheresAtTheStartingPositions)
{
  const SimState s = startState();
  const double T = s.traceHalf;
  const QImage image = render(s);
  EXPECT_EQ(image.width(), 445);
  EXPECT_EQ(image.height(), 445);
  // Both in the middle plane: factor 0.75, radius 7.5.
  expectDisc(image, {T, 0.625 * T, 7.5}, kLightBlue);
  expectDisc(image, {T, 1.375 * T, 7.5}, kLightRed);
}

struct Placement {
  const char* name;
  MagVector posA;
};
void PrintTo(const Placement& p, std::ostream* os)
{
  *os << p.name;
}

class SpherePlacement : public testing::TestWithParam<Placement> {};

TEST_P(SpherePlacement, CentreAndRadiusFollowDepth)
{
  SimState s = startState();
  s.posA = GetParam().posA;
  const QImage image = render(s);
  expectDisc(image, expectedDisc(s.traceHalf, s.posA, s.radiusA), kLightBlue);
}

// T = 222.5, r = 10: touching the near wall z = T - r, the far wall z = -T + r.
INSTANTIATE_TEST_SUITE_P(
    Depths, SpherePlacement,
    testing::Values(Placement{"near_wall", {0, 100, 60, 212.5}},
                    Placement{"far_wall", {0, -150, -80, -212.5}},
                    Placement{"near_side", {0, 150, -100, 212.5}},
                    Placement{"off_centre", {0, 37.3, 41.9, -17.7}}),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

struct ColourCase {
  const char* name;
  bool hit, zA, zB;
  PaletteColour colourA, colourB;
};
void PrintTo(const ColourCase& c, std::ostream* os)
{
  *os << c.name;
}

class SphereColours : public testing::TestWithParam<ColourCase> {};

TEST_P(SphereColours, FollowTheLastStep)
{
  const ColourCase c = GetParam();
  SimState s = startState();
  s.hitFlagAB = c.hit;
  s.zWallFlagA = c.zA;
  s.zWallFlagB = c.zB;
  const double T = s.traceHalf;
  const QImage image = render(s);
  expectDisc(image, {T, 0.625 * T, 7.5}, c.colourA);
  expectDisc(image, {T, 1.375 * T, 7.5}, c.colourB);
}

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
void setMotion(SimState& s, double speedA, MagVector dirA, double speedB, MagVector dirB)
{
  s.velA[0] = speedA;
  s.velB[0] = speedB;
  s.dirA = dirA;
  s.dirB = dirB;
  setUpMotion(s, nullptr);
}

TEST(TraceDraw, ZWallReflectionShowsCyanForOneStep)
{
  SimState s = startState();
  const double T = s.traceHalf;
  s.posA = {0, 0, 100, T - s.radiusA - 1}; // 1 px before the near wall, heading for it
  s.posB = {0, 0, -100, 0};
  setMotion(s, 50, {0, 0, 0, 1}, 0, {0, 1, 0, 0});
  StepHooks hooks;

  timeStep(s, RunMode::Animated, hooks);
  ASSERT_EQ(s.wallHitsA[3], 1);
  QImage image = render(s);
  expectDisc(image, expectedDisc(T, s.posA, s.radiusA), kLightCyan);
  expectDisc(image, expectedDisc(T, s.posB, s.radiusB), kLightRed);

  timeStep(s, RunMode::Animated, hooks);
  image = render(s);
  expectDisc(image, expectedDisc(T, s.posA, s.radiusA), kLightBlue);
}

TEST(TraceDraw, XWallReflectionKeepsTheColour)
{
  SimState s = startState();
  const double T = s.traceHalf;
  s.posA = {0, T - s.radiusA - 1, 100, 100}; // in front of the middle section's outline
  setMotion(s, 50, {0, 1, 0, 0}, 0, {0, 1, 0, 0});
  StepHooks hooks;
  timeStep(s, RunMode::Animated, hooks);
  ASSERT_EQ(s.wallHitsA[1], 1);
  expectDisc(render(s), expectedDisc(T, s.posA, s.radiusA), kLightBlue);
}

TEST(TraceDraw, CollisionShowsBothYellowWhateverTheZFlags)
{
  SimState s = startState();
  const double T = s.traceHalf;
  s.posA = {0, 0, 15, 0};
  s.posB = {0, 0, -15, 0};
  setMotion(s, 50, {0, 0, -1, 0}, 50, {0, 0, 1, 0});
  s.zWallFlagA = true; // left over from an earlier step
  s.zWallFlagB = true;
  StepHooks hooks;
  timeStep(s, RunMode::Animated, hooks);
  ASSERT_EQ(s.hitCountAB, 1);
  const QImage image = render(s);
  expectDisc(image, expectedDisc(T, s.posA, s.radiusA), kYellow, Surroundings::Skip);
  expectDisc(image, expectedDisc(T, s.posB, s.radiusB), kYellow, Surroundings::Skip);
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
  s.posA = {0, -4, 0, c.zA};
  s.posB = {0, 4, 0, c.zB};
  const QImage image = render(s);
  // Both discs cover the middle between their centres.
  const double T = s.traceHalf;
  const double fA = (c.zA + 3 * T) / (4 * T), fB = (c.zB + 3 * T) / (4 * T);
  EXPECT_EQ(colourAt(image, T + (-4 * fA + 4 * fB) / 2, T), palette(c.colourOnTop));
}

INSTANTIATE_TEST_SUITE_P(
    Depths, DepthOrder,
    testing::Values(OrderCase{"equal_depth_B_over_A", 0, 0, kLightRed},
                    OrderCase{"A_nearer", 5, 0, kLightBlue},
                    OrderCase{"B_nearer", -5, 0, kLightRed},
                    OrderCase{"A_nearer_far_side", -100, -110, kLightBlue}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(TraceDraw, EachFrameReplacesTheLast)
{
  SimState s = startState();
  const double T = s.traceHalf;
  QImage image = makeTraceImage(T, 1);
  drawTrace(image, s);
  s.posA = {0, 60, 0, 0};
  drawTrace(image, s);
  EXPECT_EQ(colourAt(image, T, 0.625 * T), palette(kBlack)); // no trail
  expectDisc(image, expectedDisc(T, s.posA, s.radiusA), kLightBlue);
}

TEST(TraceDraw, DenseScreenKeepsTheGeometry)
{
  const SimState s = startState();
  const double T = s.traceHalf;
  const QImage image = render(s, 2);
  EXPECT_EQ(image.width(), 890);
  EXPECT_EQ(image.deviceIndependentSize(), QSizeF(445, 445));
  expectDisc(image, {T, 0.625 * T, 7.5}, kLightBlue);
  expectDisc(image, {T, 1.375 * T, 7.5}, kLightRed);
  // The far wall's top edge: dots on device rows 222 and 223, black above and below.
  int white = 0;
  for (int x = 240; x < 640; ++x) {
    white += QColor(image.pixel(x, 222)) == palette(kWhite);
    EXPECT_EQ(QColor(image.pixel(x, 219)), palette(kBlack));
    EXPECT_EQ(QColor(image.pixel(x, 226)), palette(kBlack));
  }
  EXPECT_GT(white, 80);
  EXPECT_LT(white, 320);
}

} // namespace
} // namespace spherion
