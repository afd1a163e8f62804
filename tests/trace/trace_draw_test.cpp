// The trace view as pixels: the box, the spheres in perspective, one frame after another.
#include "trace_image_probe.h"

#include "motion_setup.h"
#include "time_step.h"

#include <gtest/gtest.h>

#include <string>

namespace spherion {
namespace {

using namespace test;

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
  for (auto [x, y] :
       {std::pair{30, 200}, {200, 30}, {415, 250}, {250, 415}, {160, 220}, {300, 220}})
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
  PixelPoint posA;
};
void PrintTo(const Placement& p, std::ostream* os)
{
  *os << p.name;
}

class SpherePlacement : public testing::TestWithParam<Placement> {};

TEST_P(SpherePlacement, CentreAndRadiusFollowDepth)
{
  SimState s = startState();
  s.a().position = GetParam().posA;
  const QImage image = render(s);
  expectDisc(image, expectedDisc(s.traceHalf, s.a().position, s.a().radius), kLightBlue);
}

// T = 222.5, r = 10: touching the near wall z = T - r, the far wall z = -T + r.
INSTANTIATE_TEST_SUITE_P(Depths, SpherePlacement,
                         testing::Values(Placement{"near_wall", {100, 60, 212.5}},
                                         Placement{"far_wall", {-150, -80, -212.5}},
                                         Placement{"near_side", {150, -100, 212.5}},
                                         Placement{"off_centre", {37.3, 41.9, -17.7}}),
                         [](const testing::TestParamInfo<Placement>& info) {
                           return std::string(info.param.name);
                         });

TEST(TraceDraw, EachFrameReplacesTheLast)
{
  SimState s = startState();
  const double T = s.traceHalf;
  QImage image = makeTraceImage(T, 1);
  drawTrace(image, s);
  s.a().position = {60, 0, 0};
  drawTrace(image, s);
  EXPECT_EQ(colourAt(image, T, 0.625 * T), palette(kBlack)); // no trail
  expectDisc(image, expectedDisc(T, s.a().position, s.a().radius), kLightBlue);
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
