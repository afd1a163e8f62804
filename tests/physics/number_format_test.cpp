/*
 * Tests number_format's three functions: readNumber parses a typed field into an optional finite
 * double, formatNumber writes a double in a fixed decimal pattern, and formatCount writes
 * integers. Tables of accepted texts, rejected texts and value, pattern and text triples run
 * through parameterised tests. The PrintTo overloads name each row in failure output. The last
 * test ties both directions together: any shown text must read back to a number that formats to
 * the same text.
 */
#include "number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace spherion {
namespace {

struct ReadCase {
  const char* text;
  double value;
};

// Found by GoogleTest through argument-dependent lookup, so a failing row prints as its quoted
// text rather than as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
  *os << '"' << c.text << '"';
}

class ReadsAsNumber : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsAsNumber, ToTheExpectedValue)
{
  // An empty optional means the text was rejected.
  const auto value = readNumber(GetParam().text);
  ASSERT_TRUE(value.has_value()) << '"' << GetParam().text << '"';
  // Exact equality, so "0.1" must give the nearest double, the same one as the literal 0.1.
  EXPECT_EQ(*value, GetParam().value) << '"' << GetParam().text << '"';
}

// Accepted forms include surrounding spaces or tabs, a leading sign, a missing integer or fraction
// part, signed exponents and leading zeros. "1e-400" underflows to 0 and is accepted, unlike
// overflow such as "1e999"; the largest double and denorm_min are read exactly.
INSTANTIATE_TEST_SUITE_P(Notations, ReadsAsNumber,
                         testing::Values(ReadCase{"10.0", 10}, ReadCase{"0", 0},
                                         ReadCase{"-5", -5}, ReadCase{"+2", 2},
                                         ReadCase{"  7  ", 7}, ReadCase{"\t-1.5\t", -1.5},
                                         ReadCase{".5", 0.5}, ReadCase{"5.", 5},
                                         ReadCase{"-.25", -0.25}, ReadCase{"1e3", 1000},
                                         ReadCase{"1E-2", 0.01}, ReadCase{"2.5e+2", 250},
                                         ReadCase{"0.1", 0.1}, ReadCase{"007", 7},
                                         ReadCase{"1e-400", 0}, ReadCase{"0e999999", 0},
                                         ReadCase{"1.7976931348623157e308",
                                                  std::numeric_limits<double>::max()},
                                         ReadCase{"4.9e-324",
                                                  std::numeric_limits<double>::denorm_min()}));

TEST(ReadNumber, KeepsTheSignOfZeroAndOfAnUnderflow)
{
  // "-0" and an underflowing negative such as "-1e-400" both give -0.0, not +0.0.
  EXPECT_TRUE(std::signbit(*readNumber("-0")));
  EXPECT_TRUE(std::signbit(*readNumber("-1e-400")));
  EXPECT_FALSE(std::signbit(*readNumber("1e-400")));
}

class NotANumber : public testing::TestWithParam<const char*> {};

TEST_P(NotANumber, IsRejected)
{
  // Rejected rows include newlines around a digit, a full-width digit in UTF-8, C suffixes, hex,
  // digit separators, and infinities and NaN in any spelling.
  EXPECT_FALSE(readNumber(GetParam()).has_value()) << '"' << GetParam() << '"';
}

// Empty and blank fields, stray characters, other notations and values that are not finite.
INSTANTIATE_TEST_SUITE_P(Texts, NotANumber,
                         testing::Values("", " ", "\t", "abc", "1,5", "1.2.3", "--1", "+-1",
                                         "- 1", "1 2", ".", "+", "e5", "1e", "1e+", "1e5.5",
                                         "0x10", "1_000", "inf", "-inf", "nan", "Infinity",
                                         "1e999", "-1e999", "1e400000000000000000000",
                                         "\n1", "1\n", "\xEF\xBC\x91", "1.0f"));

struct FormatCase {
  double value;
  Pattern pattern;
  std::string text;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
  *os << c.value << " as " << c.text;
}

class FormatsAs : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatsAs, TheShownText)
{
  // The text is compared exactly, including every digit and the sign.
  EXPECT_EQ(formatNumber(GetParam().value, GetParam().pattern), GetParam().text)
      << GetParam().value;
}

// Rounding goes by the decimal value as written: 0.15 gives 0.2 even though its double lies just
// below 0.15. 0.14999999999999999 reads as that same double and also gives 0.2, while
// 0.1499999999999999 is a smaller double and gives 0.1. Carries run through the integer part, so
// 9.96 becomes 10.0, and a result of zero never keeps a minus sign.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatsAs,
    testing::Values(
        FormatCase{10, Pattern::OneDecimal, "10.0"},
        FormatCase{50, Pattern::ThreeDecimals, "50.000"},
        FormatCase{600, Pattern::Elapsed, "600.0"},
        FormatCase{0.1, Pattern::Elapsed, "0.1"},
        FormatCase{1 / std::sqrt(3.0), Pattern::FiveDecimals, "0.57735"},
        FormatCase{-1, Pattern::FiveDecimals, "-1.00000"},
        FormatCase{1234567.89, Pattern::OneDecimal, "1234567.9"},
        // Halves, as written, go away from zero; the binary value below 0.15 does not count.
        FormatCase{0.25, Pattern::OneDecimal, "0.3"},
        FormatCase{0.15, Pattern::OneDecimal, "0.2"},
        FormatCase{-0.25, Pattern::OneDecimal, "-0.3"},
        FormatCase{111.25, Pattern::OneDecimal, "111.3"},
        FormatCase{2.0005, Pattern::ThreeDecimals, "2.001"},
        FormatCase{0.000005, Pattern::FiveDecimals, "0.00001"},
        FormatCase{0.14999999999999999, Pattern::OneDecimal, "0.2"},
        FormatCase{0.1499999999999999, Pattern::OneDecimal, "0.1"},
        // Carries through the integer part.
        FormatCase{9.96, Pattern::OneDecimal, "10.0"},
        FormatCase{-999.96, Pattern::OneDecimal, "-1000.0"},
        FormatCase{0.999996, Pattern::FiveDecimals, "1.00000"},
        // Zero and values that round to it carry no sign.
        FormatCase{0.04, Pattern::OneDecimal, "0.0"},
        FormatCase{-0.04, Pattern::OneDecimal, "0.0"},
        FormatCase{-0.0, Pattern::FiveDecimals, "0.00000"},
        FormatCase{-6.123233995736766e-17, Pattern::FiveDecimals, "0.00000"},
        FormatCase{-0.05, Pattern::OneDecimal, "-0.1"},
        // No exponent and no grouping, however large or small.
        FormatCase{1e100, Pattern::OneDecimal, "1" + std::string(100, '0') + ".0"},
        FormatCase{1e23, Pattern::ThreeDecimals, "100000000000000000000000.000"},
        FormatCase{-1.5e17, Pattern::OneDecimal, "-150000000000000000.0"},
        FormatCase{123456789012.34567, Pattern::FiveDecimals, "123456789012.34567"},
        FormatCase{5e-6, Pattern::FiveDecimals, "0.00001"},
        FormatCase{4.9999e-6, Pattern::FiveDecimals, "0.00000"},
        FormatCase{1e-300, Pattern::ThreeDecimals, "0.000"},
        FormatCase{std::numeric_limits<double>::denorm_min(), Pattern::FiveDecimals,
                   "0.00000"}));

TEST(FormatNumber, LargestDoubleHasAllItsIntegerDigits)
{
  const std::string text = formatNumber(std::numeric_limits<double>::max(), Pattern::OneDecimal);
  // The largest double has 309 integer digits; with ".0" the text is 311 characters long.
  EXPECT_EQ(text.size(), 309u + 2u);
  // The first 17 digits are the largest double's significant digits.
  EXPECT_EQ(text.substr(0, 17), "17976931348623157");
  EXPECT_EQ(text.substr(text.size() - 2), ".0");
}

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
  // Includes 0.04, which shows as "0.0" in the one-decimal pattern and reads back as 0; the check
  // is that the text survives a round trip, not the value.
  for (double v : {0.0, 0.04, 10.0, 47.1234, -3.25, 1e15, 123456.78901}) {
    for (Pattern p : {Pattern::OneDecimal, Pattern::ThreeDecimals, Pattern::FiveDecimals}) {
      const std::string text = formatNumber(v, p);
      const auto back = readNumber(text);
      ASSERT_TRUE(back.has_value()) << text;
      EXPECT_EQ(formatNumber(*back, p), text);
    }
  }
}

} // namespace
} // namespace spherion
