#pragma once

#include <string>
#include <vector>

namespace spherion {

// Where an axis of a plot ends and where it has its labelled ticks: at round values, one, two,
// two and a half or five times a power of ten, at least two and at most kMaxTicks of them.
struct AxisScale {
  double min = 0, max = 1;
  double step = 1;           // between neighbouring ticks
  int decimals = 0;          // after the point, as many as the step needs
  std::vector<double> ticks; // from min upwards, all within [min, max]
};

// A change below this fraction of a plot's largest value is rounding, not physics.
inline constexpr double kRoundingFloor = 1e-9;
// The least span of a value axis, as a fraction of the plot's scale: a change at the
// rounding floor moves a line by a millionth of the plot's height, one of a ten-thousandth
// by a tenth of it, and the ticks stay short.
inline constexpr double kLeastRelativeSpan = 1e-3;
// The most ticks an axis is given, its ends included.
inline constexpr int kMaxTicks = 6;

// A value axis holding [lo, hi] with a little room either side. `scale`
// is the size the plotted values' rounding is relative to (a total near zero is rounded
// like the parts it sums); values closer than the least span to each other get that span
// around them and so draw flat. A quantity that is never negative (a speed) gets no axis
// below 0.
AxisScale valueScale(double lo, double hi, double scale, bool nonNegative = false);

// The time axis of a run that has lasted `end` seconds: from 0 to the end exactly, so the
// lines reach the plot's right edge, with ticks at round values inside.
AxisScale timeScale(double end);

// A tick's label with `decimals` places after the point; a value that rounds to zero has no
// minus sign.
std::string tickLabel(double value, int decimals);

} // namespace spherion
