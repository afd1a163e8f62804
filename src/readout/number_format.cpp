#include "number_format.h"

#include "float_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace spherion {

namespace {

int decimalsOf(Pattern p)
{
  switch (p) {
  case Pattern::OneDecimal:
  case Pattern::Elapsed: return 1;
  case Pattern::ThreeDecimals: return 3;
  case Pattern::FiveDecimals: return 5;
  }
  return 1;
}

// Adds one unit in the last place of a string of decimal digits, carrying leftwards.
void incrementDigits(std::string& digits)
{
  for (auto i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The shortest round-trip decimal of a finite, non-negative value as its integer digits
// (at least one) and its fraction digits (possibly none).
void splitShortestDecimal(double magnitude, std::string& whole, std::string& frac)
{
  char buf[64]; // "d.dddddddddddddddde-324" at most
  const char* const written = writeShortestScientific(buf, buf + sizeof buf, magnitude);
  const std::string_view sci(buf, static_cast<std::size_t>(written - buf));
  const auto ePos = sci.find('e');
  std::string digits(1, sci[0]);
  if (ePos > 1)
    digits.append(sci.substr(2, ePos - 2)); // skip the point
  int exponent = 0;
  std::string_view e = sci.substr(ePos + 1);
  const bool negativeExponent = e.front() == '-';
  e.remove_prefix(1); // to_chars always writes the exponent's sign
  std::from_chars(e.data(), e.data() + e.size(), exponent);
  if (negativeExponent)
    exponent = -exponent;

  // digits = d1 d2 d3 ..., the value d1.d2d3... x 10^exponent: exponent + 1 integer digits.
  const long pointAt = exponent + 1;
  const long count = static_cast<long>(digits.size());
  if (pointAt <= 0) {
    whole.assign(1, '0');
    frac = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
  } else if (pointAt >= count) {
    whole = digits + std::string(static_cast<std::size_t>(pointAt - count), '0');
    frac.clear();
  } else {
    whole = digits.substr(0, static_cast<std::size_t>(pointAt));
    frac = digits.substr(static_cast<std::size_t>(pointAt));
  }
}

} // namespace

std::string formatNumber(double value, Pattern pattern)
{
  if (std::isnan(value))
    return "NaN";
  if (std::isinf(value))
    return value < 0 ? "-Infinity" : "Infinity";

  const int decimals = decimalsOf(pattern);
  const bool negative = std::signbit(value);

  // The shortest decimal that reads back as |value|, written out without an exponent. Its
  // digits come from the scientific form: the fixed form of a large value would print the
  // binary value's exact digits (1e23 as 99999999999999991611392) instead.
  std::string whole, frac;
  splitShortestDecimal(std::fabs(value), whole, frac);

  const bool roundUp = frac.size() > static_cast<std::size_t>(decimals) && frac[decimals] >= '5';
  frac.resize(decimals, '0');
  if (roundUp) {
    std::string digits = whole + frac;
    incrementDigits(digits);
    whole = digits.substr(0, digits.size() - decimals);
    frac = digits.substr(digits.size() - decimals);
  }
  const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                    frac.find_first_not_of('0') == std::string::npos;
  return (negative && !zero ? "-" : "") + whole + "." + frac;
}

std::string formatCount(long long value)
{
  return std::to_string(value);
}

namespace {

bool isBlank(char c)
{
  return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text)
{
  while (!text.empty() && isBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// Takes one of `choices` off the front of `text`; false when it does not start with one.
bool takeOneOf(std::string_view& text, std::string_view choices)
{
  if (text.empty() || choices.find(text.front()) == std::string_view::npos)
    return false;
  text.remove_prefix(1);
  return true;
}

// Takes the run of digits (possibly none) off the front of `text`.
std::string_view takeDigits(std::string_view& text)
{
  std::size_t n = 0;
  while (n < text.size() && isDigit(text[n]))
    ++n;
  const std::string_view digits = text.substr(0, n);
  text.remove_prefix(n);
  return digits;
}

// A text that has the shape of a number, taken apart.
struct NumberText {
  bool negative = false;
  std::string_view magnitude;       // everything after the sign, for the conversion
  std::string_view whole, fraction; // the digits either side of the point
  bool negativeExponent = false;
  std::string_view exponent; // empty without one
};

// The grammar alone: [sign] digits [. digits] [(e|E) [sign] digits], at least one digit
// before the exponent. Conversion functions would also take "inf", "nan" or hex.
std::optional<NumberText> scanNumber(std::string_view text)
{
  NumberText n;
  text = trimBlanks(text);
  n.negative = text.starts_with('-');
  takeOneOf(text, "+-");
  n.magnitude = text;
  n.whole = takeDigits(text);
  if (takeOneOf(text, "."))
    n.fraction = takeDigits(text);
  if (n.whole.empty() && n.fraction.empty())
    return std::nullopt;
  if (takeOneOf(text, "eE")) {
    n.negativeExponent = text.starts_with('-');
    takeOneOf(text, "+-");
    n.exponent = takeDigits(text);
    if (n.exponent.empty())
      return std::nullopt;
  }
  if (!text.empty())
    return std::nullopt;
  return n;
}

// Digits as a number, held at a limit far beyond any exponent or text length that matters,
// so that it cannot overflow.
long long saturatedValue(std::string_view digits)
{
  constexpr long long limit = 100'000'000'000'000'000; // 1e17
  long long value = 0;
  for (const char c : digits)
    value = std::min(value * 10 + (c - '0'), limit);
  return value;
}

// Whether a value the conversion found out of range lies above it rather than below; the
// conversion does not say, and leaves its result untouched. The decimal exponent of the
// first significant digit is then at least 308 or at most -324, so its sign decides. A
// mantissa of zeros is never above.
bool aboveTheRange(const NumberText& n)
{
  const long long exponent = saturatedValue(n.exponent);
  long long order = n.negativeExponent ? -exponent : exponent;
  const auto firstWhole = n.whole.find_first_not_of('0');
  const auto firstFraction = n.fraction.find_first_not_of('0');
  if (firstWhole != std::string_view::npos)
    order += static_cast<long long>(n.whole.size() - firstWhole) - 1;
  else if (firstFraction != std::string_view::npos)
    order -= static_cast<long long>(firstFraction) + 1;
  else
    return false;
  return order > 0;
}

// The correctly rounded value, whatever the locale. Overflow is not a number; a value
// below half the least subnormal reads as zero of its sign.
std::optional<double> convert(const NumberText& n)
{
  double value = 0;
  const char* end = n.magnitude.data() + n.magnitude.size();
  const auto [ptr, ec] = readDouble(n.magnitude.data(), end, value);
  if (ec == std::errc::result_out_of_range) {
    if (aboveTheRange(n))
      return std::nullopt;
    value = 0;
  } else if (ec != std::errc{} || ptr != end) {
    return std::nullopt;
  }
  return n.negative ? -value : value;
}

} // namespace

std::optional<double> readNumber(std::string_view text)
{
  const auto number = scanNumber(text);
  if (!number)
    return std::nullopt;
  return convert(*number);
}

} // namespace spherion
