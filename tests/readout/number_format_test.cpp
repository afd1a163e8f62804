/*
 * Checks the text shown for numbers. formatNumber writes a double with the number of decimals a
 * Pattern gives, rounding and carrying into the integer part, and never uses an exponent or
 * grouping. formatCount writes integers, and readNumber reads a shown text back. A parameterised
 * table pairs each value and pattern with its expected text, labelled by test::rowLabel.
 */
#include "number_format.h"
#include "physics_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace spherion {
namespace {

struct FormatCase {
  std::string label;
  double value;
  Pattern pattern;
  std::string text;
};

// gtest prints a failing parameter through this, showing the value and the text it should give.
void PrintTo(const FormatCase& c, std::ostream* os)
{
  *os << c.value << " as " << c.text;
}

class FormatsAs : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatsAs, TheShownText)
{
  EXPECT_EQ(formatNumber(GetParam().value, GetParam().pattern), GetParam().text)
      << GetParam().value;
}

// 0.14999999999999999 reads as the same double as 0.15, so it rounds the same way, while
// 0.1499999999999999 is a smaller double and rounds down. 1e23 has no exact double, and the digits
// shown are those of its shortest reading, not of the binary value.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatsAs,
    testing::Values(
        FormatCase{"Mass", 10, Pattern::OneDecimal, "10.0"},
        FormatCase{"Speed", 50, Pattern::ThreeDecimals, "50.000"},
        FormatCase{"Elapsed", 600, Pattern::Elapsed, "600.0"},
        FormatCase{"ElapsedOneStep", 0.1, Pattern::Elapsed, "0.1"},
        FormatCase{"UnitComponent", 1 / std::sqrt(3.0), Pattern::FiveDecimals, "0.57735"},
        FormatCase{"NegativeUnit", -1, Pattern::FiveDecimals, "-1.00000"},
        FormatCase{"SevenWholeDigits", 1234567.89, Pattern::OneDecimal, "1234567.9"},
        // Halves, as written, go away from zero; the binary value below 0.15 does not count.
        FormatCase{"QuarterRoundsUp", 0.25, Pattern::OneDecimal, "0.3"},
        FormatCase{"HalfBelowBinaryRoundsUp", 0.15, Pattern::OneDecimal, "0.2"},
        FormatCase{"NegativeQuarterRoundsAway", -0.25, Pattern::OneDecimal, "-0.3"},
        FormatCase{"HalfAfterWholeDigits", 111.25, Pattern::OneDecimal, "111.3"},
        FormatCase{"HalfAtThreeDecimals", 2.0005, Pattern::ThreeDecimals, "2.001"},
        FormatCase{"HalfAtFiveDecimals", 0.000005, Pattern::FiveDecimals, "0.00001"},
        FormatCase{"SameHalfWrittenLonger", 0.14999999999999999, Pattern::OneDecimal, "0.2"},
        FormatCase{"JustBelowHalf", 0.1499999999999999, Pattern::OneDecimal, "0.1"},
        // Carries through the integer part.
        FormatCase{"CarryToTen", 9.96, Pattern::OneDecimal, "10.0"},
        FormatCase{"NegativeCarryToThousand", -999.96, Pattern::OneDecimal, "-1000.0"},
        FormatCase{"CarryToOne", 0.999996, Pattern::FiveDecimals, "1.00000"},
        // Zero and values that round to it carry no sign.
        FormatCase{"RoundsToZero", 0.04, Pattern::OneDecimal, "0.0"},
        FormatCase{"NegativeRoundsToZero", -0.04, Pattern::OneDecimal, "0.0"},
        FormatCase{"MinusZero", -0.0, Pattern::FiveDecimals, "0.00000"},
        FormatCase{"NegativeRoundingNoise", -6.123233995736766e-17, Pattern::FiveDecimals,
                   "0.00000"},
        FormatCase{"NegativeHalfRoundsAway", -0.05, Pattern::OneDecimal, "-0.1"},
        // No exponent and no grouping, however large or small.
        FormatCase{"HundredZeros", 1e100, Pattern::OneDecimal, "1" + std::string(100, '0') + ".0"},
        FormatCase{"ShortestDigitsOfLargeValue", 1e23, Pattern::ThreeDecimals,
                   "100000000000000000000000.000"},
        FormatCase{"NegativeLarge", -1.5e17, Pattern::OneDecimal, "-150000000000000000.0"},
        FormatCase{"SeventeenDigits", 123456789012.34567, Pattern::FiveDecimals,
                   "123456789012.34567"},
        FormatCase{"HalfAtFiveDecimalsAsExponent", 5e-6, Pattern::FiveDecimals, "0.00001"},
        FormatCase{"JustBelowHalfAtFiveDecimals", 4.9999e-6, Pattern::FiveDecimals, "0.00000"},
        FormatCase{"Tiny", 1e-300, Pattern::ThreeDecimals, "0.000"},
        FormatCase{"LeastSubnormal", std::numeric_limits<double>::denorm_min(),
                   Pattern::FiveDecimals, "0.00000"}),
    test::rowLabel);

// The largest double, about 1.8e308, has 309 integer digits, and with ".0" after them the text is
// 311 characters long.
TEST(FormatNumber, LargestDoubleHasAllItsIntegerDigits)
{
  const std::string text = formatNumber(std::numeric_limits<double>::max(), Pattern::OneDecimal);
  EXPECT_EQ(text.size(), 309u + 2u);
  EXPECT_EQ(text.substr(0, 17), "17976931348623157");
  EXPECT_EQ(text.substr(text.size() - 2), ".0");
}

// Counts are plain integers: no grouping, and a minus sign for negatives.
TEST(FormatCount, PlainDecimal)
{
  EXPECT_EQ(formatCount(0), "0");
  EXPECT_EQ(formatCount(6000), "6000");
  EXPECT_EQ(formatCount(40000), "40000");
  EXPECT_EQ(formatCount(-3), "-3");
}

// A shown speed or mass is read back by the next run: what is shown must read as itself.
TEST(FormatNumber, ShownTextsReadBack)
{
  // Each value is shown, read back and shown again. For example, 47.1234 at one decimal shows as
  // 47.1, which reads back as 47.1 and shows as 47.1 again: the text, not the original value, must
  // survive the trip.
  for (double v : {0.0, 0.04, 10.0, 47.1234, -3.25, 1e15, 123456.78901}) {
    for (Pattern p : {Pattern::OneDecimal, Pattern::ThreeDecimals, Pattern::FiveDecimals}) {
      const std::string text = formatNumber(v, p);
      const auto back = readNumber(text);
      // readNumber gives an empty optional for a text it cannot read, which fails the test here.
      ASSERT_TRUE(back.has_value()) << text;
      EXPECT_EQ(formatNumber(*back, p), text);
    }
  }
}

} // namespace
} // namespace spherion
