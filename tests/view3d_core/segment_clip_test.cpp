#include "segment_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace spherion {
namespace {

const ClipBox kBox{0, 0, 100, 50};

TEST(SegmentClip, InsideLinesAreUntouched)
{
  Segment s{1.5, 2.5, 99.5, 49.5};
  ASSERT_TRUE(clipSegment(s, kBox));
  EXPECT_EQ(s.x1, 1.5);
  EXPECT_EQ(s.y2, 49.5);
}

TEST(SegmentClip, CutsLinesThatLeaveTheBox)
{
  // From the centre far down to the right at 45 degrees: leaves through the bottom edge.
  Segment s{50, 25, 50 + 1e6, 25 + 1e6};
  ASSERT_TRUE(clipSegment(s, kBox));
  EXPECT_EQ(s.x1, 50);
  EXPECT_NEAR(s.x2, 75, 1e-9);
  EXPECT_NEAR(s.y2, 50, 1e-9);

  // Crossing the whole box from far left to far right keeps the slope.
  Segment across{-1e9, 10, 1e9, 30};
  ASSERT_TRUE(clipSegment(across, kBox));
  EXPECT_NEAR(across.x1, 0, 1e-6);
  EXPECT_NEAR(across.y1, 20, 1e-6);
  EXPECT_NEAR(across.x2, 100, 1e-6);
  EXPECT_NEAR(across.y2, 20, 1e-5);
}

TEST(SegmentClip, DropsLinesOutsideOrNotFinite)
{
  Segment above{10, -5, 90, -1};
  EXPECT_FALSE(clipSegment(above, kBox));
  Segment passingCorner{90, -20, 120, 10};
  EXPECT_FALSE(clipSegment(passingCorner, kBox));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  Segment broken{nan, 1, 2, 3};
  EXPECT_FALSE(clipSegment(broken, kBox));
  Segment endless{1, 1, inf, 1};
  EXPECT_FALSE(clipSegment(endless, kBox));
}

} // namespace
} // namespace spherion
