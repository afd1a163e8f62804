#include "number_format.h"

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
  case Pattern::Elapsed:
    return 1;
  case Pattern::ThreeDecimals:
    return 3;
  case Pattern::FiveDecimals:
    return 5;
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
  const auto result = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<std::size_t>(result.ptr - buf));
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

std::optional<double> readNumber(std::string_view text)
{
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  while (!text.empty() && isBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back()))
    text.remove_suffix(1);

  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }

  // Check the grammar ourselves: from_chars alone would also take "inf", "nan" and hex.
  std::size_t i = 0;
  std::size_t mantissaDigits = 0;
  while (i < text.size() && isDigit(text[i])) {
    ++i;
    ++mantissaDigits;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) {
      ++i;
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0)
    return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
      ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
      ++i;
      ++exponentDigits;
    }
    if (exponentDigits == 0)
      return std::nullopt;
  }
  if (i != text.size())
    return std::nullopt;

  double value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                   std::chars_format::general);
  if (ptr != text.data() + text.size())
    return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Out of range is either overflow (not numeric) or underflow (zero). A mantissa of
    // zeros never overflows, otherwise the first significant digit's decimal exponent tells.
    const auto firstSignificant = text.find_first_of("123456789");
    const auto expPos = text.find_first_of("eE");
    if (firstSignificant == std::string_view::npos || firstSignificant > expPos)
      value = 0;
    else {
      const auto pointPos = text.find('.');
      const auto wholeEnd = std::min(pointPos, expPos);
      long long magnitude = static_cast<long long>(wholeEnd) - static_cast<long long>(firstSignificant) -
                            (firstSignificant < wholeEnd ? 1 : 0);
      if (expPos != std::string_view::npos) {
        std::string_view e = text.substr(expPos + 1);
        bool eNeg = !e.empty() && e.front() == '-';
        if (!e.empty() && (e.front() == '+' || e.front() == '-'))
          e.remove_prefix(1);
        // Clamp long exponents: anything past a few thousand decides the direction alone.
        long long ev = 0;
        for (char c : e)
          ev = std::min(ev * 10 + (c - '0'), 100000LL);
        magnitude += eNeg ? -ev : ev;
      }
      if (magnitude > 0)
        return std::nullopt;
      value = 0;
    }
  } else if (ec != std::errc{}) {
    return std::nullopt;
  }
  if (!std::isfinite(value))
    return std::nullopt;
  return negative ? -value : value;
}

} // namespace spherion
