#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spherion {

// The display patterns of the text fields. "##0.0" and "#####0.0" differ only in the
// width they reserve, which nothing here pads to, so they print alike.
enum class Pattern {
  OneDecimal,    // "##0.0": masses, angles, coordinates
  ThreeDecimals, // "##0.000": speeds
  FiveDecimals,  // "0.00000": unit components
  Elapsed,       // "#####0.0": elapsed seconds
};

// The whole integer part (at least one digit, no grouping), a "." and exactly the pattern's
// decimals. Rounding works on the shortest decimal that reads back as the value (what the
// user typed, for a typed number), halves away from zero: 0.25 and 0.15 give 0.3 and 0.2.
// A negative value that rounds to zero is shown without its sign ("0.0", not "-0.0").
// NaN and infinities, which the physics never produces, print as "NaN", "Infinity".
std::string formatNumber(double value, Pattern pattern);

// Plain decimal for counts.
std::string formatCount(long long value);

// The numeric reading of a text field: optional blanks (space or tab) around, an optional
// sign, digits with an optional "." fraction (".5" and "5." count), an optional exponent
// ("e" or "E", optional sign, digits). "." is the decimal point whatever the locale. That
// grammar decides what is a number; its value is then correctly rounded. A value beyond the
// largest double is not numeric however it is written (1e999, or "1" and 400 zeros), nor are
// "inf" and "nan"; one below half the least subnormal reads as zero of its sign. Test and
// conversion are one function: a text either reads or it does not.
std::optional<double> readNumber(std::string_view text);

} // namespace spherion
