#pragma once

// The text conversions of float_text.h from {fmt} and fast_float, for C++ libraries without
// std::to_chars and std::from_chars for doubles (Emscripten's libc++). Header-only, so that
// a test can compare them with the C++ library's where both are there.

#include "float_text.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace spherion::fallback {

// value = 0.d1 d2 d3 ... times 10^point: fmt's shortest digits without sign or point.
struct Decimal {
  std::string digits;
  int point = 0;
};

inline Decimal shortestDecimal(double magnitude)
{
  const std::string text = fmt::format("{}", magnitude); // "123.5", "1e-07", "1.5e+300"
  const auto e = text.find('e');
  const std::string mantissa = text.substr(0, e);
  Decimal d;
  const auto dot = mantissa.find('.');
  d.point = static_cast<int>(dot == std::string::npos ? mantissa.size() : dot);
  for (char c : mantissa)
    if (c != '.')
      d.digits += c;
  if (e != std::string::npos)
    d.point += std::stoi(text.substr(e + 1));
  const auto first = d.digits.find_first_not_of('0');
  d.digits.erase(0, first);
  d.point -= static_cast<int>(first);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

inline std::string scientific(const Decimal& d)
{
  std::string out(1, d.digits[0]);
  if (d.digits.size() > 1)
    out += '.' + d.digits.substr(1);
  const int exponent = d.point - 1;
  out += exponent < 0 ? "e-" : "e+";
  const std::string power = std::to_string(std::abs(exponent));
  return out + (power.size() < 2 ? "0" : "") + power;
}

// A whole number in fixed form shows its exact digits, as the C++ library does, not the
// shortest ones padded with zeros.
inline std::string fixed(const Decimal& d, double magnitude)
{
  const int count = static_cast<int>(d.digits.size());
  if (d.point <= 0)
    return "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
  if (d.point >= count)
    return fmt::format("{:.0f}", magnitude);
  return d.digits.substr(0, static_cast<std::size_t>(d.point)) + '.' +
         d.digits.substr(static_cast<std::size_t>(d.point));
}

inline char* put(char* first, char* last, bool negative, const std::string& text)
{
  if (last - first < static_cast<long>(text.size() + negative))
    return last;
  if (negative)
    *first++ = '-';
  return std::copy(text.begin(), text.end(), first);
}

inline char* writeShortest(char* first, char* last, double value, bool alwaysScientific)
{
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (std::isnan(value) || std::isinf(value))
    return put(first, last, negative, std::isnan(value) ? "nan" : "inf");
  if (magnitude == 0)
    return put(first, last, negative, alwaysScientific ? "0e+00" : "0");
  const Decimal d = shortestDecimal(magnitude);
  const std::string sci = scientific(d);
  if (alwaysScientific)
    return put(first, last, negative, sci);
  const std::string fix = fixed(d, magnitude);
  return put(first, last, negative, fix.size() <= sci.size() ? fix : sci);
}

inline ReadResult readDouble(const char* first, const char* last, double& value)
{
  double read = 0;
  const auto result = fast_float::from_chars(first, last, read, fast_float::chars_format::general);
  if (result.ec != std::errc{})
    return {result.ptr, result.ec};
  // fast_float gives infinity or zero where the value is out of range; the digits tell.
  const char* p = first + (first != result.ptr && (*first == '-' || *first == '+'));
  const bool spelled = p != result.ptr && (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N');
  bool nonZero = false;
  for (; p != result.ptr && *p != 'e' && *p != 'E'; ++p)
    nonZero = nonZero || (*p >= '1' && *p <= '9');
  if ((std::isinf(read) && !spelled) || (read == 0 && nonZero))
    return {result.ptr, std::errc::result_out_of_range};
  value = read;
  return {result.ptr, result.ec};
}

} // namespace spherion::fallback
