// The {fmt} and fast_float conversions that builds without std::to_chars for doubles use,
// against the C++ library's own, byte for byte.

#include "float_text_fallback.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace spherion {
namespace {

// The reference text is std::to_chars in its shortest round-trip form, or forced to scientific;
// the returned ptr marks where the text ends.
std::string library(double value, bool scientific)
{
  char text[64];
  const auto result =
      scientific ? std::to_chars(text, text + sizeof text, value, std::chars_format::scientific)
                 : std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// writeShortest returns the end of what it wrote, which bounds the string.
std::string fallbackText(double value, bool scientific)
{
  char text[64];
  return std::string(text, fallback::writeShortest(text, text + sizeof text, value, scientific));
}

void expectSameReading(const std::string& text)
{
  // Both start at -7, so a reading that fails and leaves its target alone must leave both alone.
  double expected = -7, got = -7;
  const char* end = text.data() + text.size();
  const auto want = std::from_chars(text.data(), end, expected, std::chars_format::general);
  const auto have = fallback::readDouble(text.data(), end, got);
  EXPECT_EQ(have.ec, want.ec) << text;
  // Stop positions are compared as offsets from the start, so both readers must take in the same
  // characters.
  EXPECT_EQ(have.ptr - text.data(), want.ptr - text.data()) << text;
  // Bits are compared, not values: NaN never equals itself and 0 equals -0, so EXPECT_EQ on the
  // doubles would miss both.
  EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text << ": " << got;
}

TEST(FloatTextFallback, WritesAndReadsLikeTheLibraryOnRandomDoubles)
{
  // A fixed seed makes every run check the same 200 000 values.
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> ordinary(-1000, 1000);
  for (int i = 0; i < 200'000; ++i) {
    double value;
    // Even turns take any bit pattern as a double; odd turns draw ordinary values in -1000..1000.
    if (i % 2 == 0) {
      const std::uint64_t bits = random();
      std::memcpy(&value, &bits, sizeof value); // any double, subnormals and NaNs included
    } else {
      value = ordinary(random);
    }
    for (bool scientific : {false, true}) {
      const std::string text = library(value, scientific);
      ASSERT_EQ(fallbackText(value, scientific), text) << value;
      expectSameReading(text);
    }
  }
}

// Each text, malformed and partly readable ones included, must give the same error code, stop at
// the same character and leave the same bits as std::from_chars in general format.
TEST(FloatTextFallback, EdgeValuesAndTexts)
{
  for (double value : {0.0, -0.0, 1.0, 1e15, 1e16, 1e17, 123456789012345680.0, 1e-4, 1e-5, 0.1,
                       5e-324, 1.7976931348623157e308, 2.2250738585072014e-308,
                       std::numeric_limits<double>::infinity(), -1e22, 1e21, 1e-7})
    for (bool scientific : {false, true})
      EXPECT_EQ(fallbackText(value, scientific), library(value, scientific)) << value;
  // Overflow and underflow are out of range; a subnormal or a whole zero are not.
  for (const char* text : {"1e400",
                           "-1e400",
                           "1.8e308",
                           "1e-400",
                           "2.4703282292062327e-324",
                           "2.4703282292062328e-324",
                           "4.9e-324",
                           "0e999999",
                           "0.000e-999",
                           "inf",
                           "-infinity",
                           "nan",
                           ".5",
                           "5.",
                           "1e",
                           "1e+",
                           "abc",
                           "",
                           "-",
                           "+1",
                           "0x10",
                           "1.5e3x",
                           "00012.50"})
    expectSameReading(text);
}

} // namespace
} // namespace spherion
