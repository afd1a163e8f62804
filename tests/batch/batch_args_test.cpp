/*
 * Tests the batch argument helpers. splitTriple cuts a comma-separated text into exactly three
 * parts and leaves each part untrimmed and unchecked. readPoint turns such a triple into three
 * finite doubles, or gives nullopt.
 */
#include "batch_args.h"

#include <gtest/gtest.h>

#include <limits>

namespace spherion::batch {
namespace {

TEST(SplitTriple, KeepsThreePartsAsTyped)
{
  EXPECT_EQ(splitTriple("1,1,1"), (TextTriple{"1", "1", "1"}));
  EXPECT_EQ(splitTriple(",1,1"), (TextTriple{"", "1", "1"}));
  EXPECT_EQ(splitTriple(",,"), (TextTriple{"", "", ""}));
  // Spaces stay inside each part, and a non-number such as "x" still passes, because judging the
  // parts is left to whoever reads the triple.
  EXPECT_EQ(splitTriple(" 1 , -2,x"), (TextTriple{" 1 ", " -2", "x"}));
  EXPECT_EQ(splitTriple("1.5,2e3,"), (TextTriple{"1.5", "2e3", ""}));
}

TEST(SplitTriple, AnyOtherCountOfPartsIsMalformed)
{
  for (const char* value : {"", "1", "1,1", "1,1,1,1", ",,,", "1;1;1"})
    EXPECT_EQ(splitTriple(value), std::nullopt) << '"' << value << '"';
}

TEST(ReadPoint, ThreeFiniteNumbers)
{
  EXPECT_EQ(readPoint("1,-2.5,3e2"), (PixelPoint{1, -2.5, 300}));
  EXPECT_EQ(readPoint(" 0 ,0,0"), (PixelPoint{0, 0, 0}));
  EXPECT_EQ(readPoint("-1.7976931348623157e308,0,5e-324"),
            (PixelPoint{-std::numeric_limits<double>::max(), 0,
                        std::numeric_limits<double>::denorm_min()}));
  for (const char* value :
       {"1,2", "1,2,3,4", "1,,3", "1,x,3", "inf,0,0", "0,nan,0", "1e999,0,0", "0,0,-1e400000"}) {
    EXPECT_EQ(readPoint(value), std::nullopt) << '"' << value << '"';
  }
}

} // namespace
} // namespace spherion::batch
