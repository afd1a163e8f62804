// Reading a field's text as a number: which texts are numbers, and their values.
#include "number_format.h"
#include "physics_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

namespace spherion {
namespace {

// Long plain texts: "1" and `zeros` zeros, or "0." and `zeros` zeros and "1".
std::string oneAndZeros(std::size_t zeros)
{
  // The value is 10^zeros; with 400 zeros it is 10^400, far beyond the largest double (about
  // 1.8e308). Such texts test overflow, and long mantissas that an exponent brings back into
  // range.
  return "1" + std::string(zeros, '0');
}

std::string pointZerosOne(std::size_t zeros)
{
  // The value is 10^-(zeros+1): pointZerosOne(2) is "0.001", and pointZerosOne(309) is 1e-310, a
  // subnormal.
  return "0." + std::string(zeros, '0') + "1";
}

// The value is compared exactly, so it must be the double that correct rounding of the text gives,
// not a near value.
struct ReadCase {
  std::string label;
  std::string text;
  double value;
};

// GoogleTest finds this overload by argument lookup to print a failing row. Texts over 60
// characters are cut and end in "...", so 400-digit rows stay readable.
void PrintTo(const ReadCase& c, std::ostream* os)
{
  *os << '"' << c.text.substr(0, 60) << (c.text.size() > 60 ? "...\"" : "\"");
}

class ReadsAsNumber : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsAsNumber, ToTheExpectedValue)
{
  const auto value = readNumber(GetParam().text);
  // ASSERT ends the test before the empty optional would be dereferenced on the next line.
  ASSERT_TRUE(value.has_value()) << testing::PrintToString(GetParam());
  EXPECT_EQ(*value, GetParam().value) << testing::PrintToString(GetParam());
}

// The smallest positive double; anything below half of it reads as 0.
constexpr double kLeastSubnormal = std::numeric_limits<double>::denorm_min();

// The rows on either side of 2.4703282292062327e-324 pin the halfway point below the least
// subnormal: the one above rounds up to it, and the one below reads as 0. Likewise
// 1.7976931348623158e308 still rounds down to the largest double.
INSTANTIATE_TEST_SUITE_P(
    Notations, ReadsAsNumber,
    testing::Values(
        ReadCase{"OneDecimal", "10.0", 10}, ReadCase{"Zero", "0", 0},
        ReadCase{"Negative", "-5", -5}, ReadCase{"PlusSign", "+2", 2},
        ReadCase{"SpacesAround", "  7  ", 7}, ReadCase{"TabsAround", "\t-1.5\t", -1.5},
        ReadCase{"NoWholePart", ".5", 0.5}, ReadCase{"NoFraction", "5.", 5},
        ReadCase{"NegativeNoWholePart", "-.25", -0.25}, ReadCase{"Exponent", "1e3", 1000},
        ReadCase{"CapitalNegativeExponent", "1E-2", 0.01}, ReadCase{"PlusExponent", "2.5e+2", 250},
        ReadCase{"OneTenth", "0.1", 0.1}, ReadCase{"LeadingZeros", "007", 7},
        ReadCase{"LargestDouble", "1.7976931348623157e308", std::numeric_limits<double>::max()},
        ReadCase{"LargestDoubleRoundedDown", "1.7976931348623158e308",
                 std::numeric_limits<double>::max()},
        ReadCase{"LeastSubnormal", "4.9e-324", kLeastSubnormal},
        ReadCase{"RoundsUpToLeastSubnormal", "2.4703282292062328e-324", kLeastSubnormal},
        ReadCase{"SubnormalAsPlainFraction", pointZerosOne(309), 1e-310},
        ReadCase{"LongMantissaBackInRange", oneAndZeros(400) + "e-100", 1e300},
        ReadCase{"LongFractionBackInRange", pointZerosOne(400) + "e400", 0.1},
        // Below half the least subnormal: zero, in every notation.
        ReadCase{"UnderflowWithExponent", "1e-400", 0},
        ReadCase{"UnderflowBelowHalfTheLeast", "2.4703282292062327e-324", 0},
        ReadCase{"UnderflowAsPlainFraction", pointZerosOne(400), 0},
        ReadCase{"UnderflowLongMantissa", oneAndZeros(400) + "e-800", 0},
        ReadCase{"ZeroWithHugeExponent", "0e999999", 0}),
    test::rowLabel);

// EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign is checked here. A minus sign survives even
// when the magnitude underflows to 0, in exponent and plain notation alike.
TEST(ReadNumber, KeepsTheSignOfZeroAndOfAnUnderflow)
{
  EXPECT_TRUE(std::signbit(*readNumber("-0")));
  EXPECT_TRUE(std::signbit(*readNumber("-1e-400")));
  EXPECT_FALSE(std::signbit(*readNumber("1e-400")));
  EXPECT_TRUE(std::signbit(*readNumber("-" + pointZerosOne(400))));
}

// Powers of ten at both ends of the range, each written plainly, with an exponent and with
// a shifted point: all notations read the same value, or all are rejected (overflow).
TEST(ReadNumber, NotationsAgreeAtTheEndsOfTheRange)
{
  // Only powers from -340 to -300 and from 300 to 320 run. These cover the overflow edge between
  // 1e308 and 1e309 and the underflow to 0 below 1e-323.
  for (int power = -340; power <= 320; ++power) {
    if (power > -300 && power < 300)
      continue;
    const auto n = static_cast<std::size_t>(std::abs(power));
    // For power 5, plain is "100000". For power -5, n is 5 and pointZerosOne(4) is "0.00001",
    // because pointZerosOne adds a digit after its zeros.
    const std::string plain = power >= 0 ? oneAndZeros(n) : pointZerosOne(n - 1);
    const std::string exponent = "1e" + std::to_string(power);
    // 0.001 times 10^(power+3) is 10^power; at power 320 the text is "0.001e323".
    const std::string shifted = "0.001e" + std::to_string(power + 3);
    const auto expected = readNumber(exponent);
    // The exponent form is the reference: it reads for every power up to 308, as 0 at the low end,
    // and overflows from 309 on.
    EXPECT_EQ(expected.has_value(), power < 309) << exponent;
    // Plain, shifted and plain with "e0" must match the reference exactly; the negated text is
    // compared by magnitude through fabs.
    for (const std::string& text : {plain, shifted, plain + "e0", "-" + exponent}) {
      const auto value = readNumber(text);
      // The size is printed instead of the text, which can run to over 300 characters.
      ASSERT_EQ(value.has_value(), expected.has_value()) << power << ": " << text.size();
      if (value) {
        EXPECT_EQ(std::fabs(*value), *expected) << power;
      }
    }
  }
}

struct RejectCase {
  std::string label;
  std::string text;
};

void PrintTo(const RejectCase& c, std::ostream* os)
{
  *os << '"' << c.text.substr(0, 60) << (c.text.size() > 60 ? "...\"" : "\"");
}

class NotANumber : public testing::TestWithParam<RejectCase> {};

TEST_P(NotANumber, IsRejected)
{
  EXPECT_FALSE(readNumber(GetParam().text).has_value()) << testing::PrintToString(GetParam());
}

// Empty and blank fields, stray characters, other notations and values that are not finite.
INSTANTIATE_TEST_SUITE_P(
    Texts, NotANumber,
    testing::Values(
        RejectCase{"Empty", ""}, RejectCase{"Space", " "}, RejectCase{"Tab", "\t"},
        RejectCase{"Letters", "abc"}, RejectCase{"DecimalComma", "1,5"},
        RejectCase{"TwoPoints", "1.2.3"}, RejectCase{"TwoMinus", "--1"},
        RejectCase{"PlusMinus", "+-1"}, RejectCase{"BlankAfterSign", "- 1"},
        RejectCase{"BlankInside", "1 2"}, RejectCase{"PointAlone", "."},
        RejectCase{"SignAlone", "+"}, RejectCase{"ExponentAlone", "e5"},
        RejectCase{"ExponentWithoutDigits", "1e"}, RejectCase{"ExponentSignWithoutDigits", "1e+"},
        RejectCase{"FractionalExponent", "1e5.5"}, RejectCase{"Hexadecimal", "0x10"},
        RejectCase{"Underscore", "1_000"}, RejectCase{"Inf", "inf"}, RejectCase{"MinusInf", "-inf"},
        RejectCase{"Nan", "nan"}, RejectCase{"Infinity", "Infinity"},
        RejectCase{"LeadingNewline", "\n1"}, RejectCase{"TrailingNewline", "1\n"},
        RejectCase{"FullWidthDigit", "\xEF\xBC\x91"}, RejectCase{"FloatSuffix", "1.0f"},
        // Overflow is not numeric, however it is written.
        RejectCase{"OverflowWithExponent", "1e999"},
        RejectCase{"NegativeOverflowWithExponent", "-1e999"},
        RejectCase{"OverflowWithHugeExponent", "1e400000000000000000000"},
        RejectCase{"OverflowJustAboveTheLargest", "1.7976931348623159e308"},
        RejectCase{"OverflowJustAboveTheLargestPlain", "17976931348623159" + std::string(292, '0')},
        RejectCase{"OverflowPlainInteger", oneAndZeros(400)},
        RejectCase{"NegativeOverflowPlainInteger", "-" + oneAndZeros(400)},
        RejectCase{"OverflowPlainIntegerWithPoint", oneAndZeros(400) + ".0"},
        RejectCase{"OverflowPlainIntegerInBlanks", "  +000" + oneAndZeros(400) + "\t"},
        RejectCase{"OverflowPlainFractionWithExponent", pointZerosOne(400) + "e800"}),
    test::rowLabel);

} // namespace
} // namespace spherion
