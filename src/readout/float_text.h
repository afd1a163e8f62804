#pragma once

#include <system_error>

// Doubles to and from text, the same bytes on every platform the core builds for: the C++
// library's std::to_chars and std::from_chars where it has them for doubles, else {fmt}'s
// shortest round trip and fast_float's correctly rounded reading, laid out and checked to
// give what the library would.

namespace spherion {

// The shortest text that reads back as `value`, as std::to_chars(first, last, value): fixed
// or scientific, whichever is shorter (fixed on a tie). last - first >= 32 is always enough.
char* writeShortest(char* first, char* last, double value);

// The same digits, always in scientific form ("1.5e+00"), as std::to_chars with
// std::chars_format::scientific.
char* writeShortestScientific(char* first, char* last, double value);

// `decimals` digits after the point, as std::to_chars with std::chars_format::fixed.
char* writeFixed(char* first, char* last, double value, int decimals);

// At most `digits` significant digits, trailing zeros dropped, as std::to_chars with
// std::chars_format::general (printf's %g).
char* writeGeneral(char* first, char* last, double value, int digits);

struct ReadResult {
  const char* ptr;
  std::errc ec;
};

// Reads a double in general (fixed or scientific) form, as std::from_chars: a value beyond
// the range, or one that would round to zero though its digits are not all zero, is
// std::errc::result_out_of_range and leaves `value` as it was.
ReadResult readDouble(const char* first, const char* last, double& value);

} // namespace spherion
