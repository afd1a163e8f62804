#include "axis_scale.h"

#include "float_text.h"

#include <algorithm>
#include <cmath>

namespace spherion {

namespace {

// The smallest round step (1, 2, 2.5, 5 times a power of ten) at least `raw`.
double roundStepAtLeast(double raw)
{
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double mantissa : {1.0, 2.0, 2.5, 5.0}) {
    if (mantissa * power >= raw * (1 - 1e-12))
      return mantissa * power;
  }
  return 10 * power;
}

int decimalsOf(double step)
{
  for (int d = 0; d < 17; ++d) {
    const double scaled = step * std::pow(10.0, d);
    if (std::abs(scaled - std::round(scaled)) <= 1e-9 * scaled)
      return d;
  }
  return 17;
}

// The axis [lo, hi] with ticks at round values inside it: at least two, at most kMaxTicks,
// as the step is at most two fifths of the span. One within rounding of zero is zero.
AxisScale ticksInside(double lo, double hi)
{
  AxisScale out;
  out.min = lo;
  out.max = hi;
  out.step = roundStepAtLeast((hi - lo) / (kMaxTicks - 1));
  out.decimals = decimalsOf(out.step);
  const double slack = 1e-9 * out.step;
  const double first = std::ceil(lo / out.step - 1e-9);
  // Counted, not stepped until past hi: a step far below the values' own rounding could
  // never get there.
  for (int k = 0; k < kMaxTicks; ++k) {
    const double t = (first + k) * out.step;
    if (t > hi + slack || (!out.ticks.empty() && t <= out.ticks.back()))
      break;
    out.ticks.push_back(std::abs(t) < slack ? 0.0 : t);
  }
  return out;
}

} // namespace

AxisScale valueScale(double lo, double hi, double scale, bool nonNegative)
{
  if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi)
    lo = hi = 0;
  const double magnitude = std::max({std::abs(lo), std::abs(hi), std::abs(scale)});
  const double least =
      std::isfinite(magnitude) && magnitude > 0 ? kLeastRelativeSpan * magnitude : 1;
  if (hi - lo < least) {
    const double centre = lo / 2 + hi / 2;
    lo = centre - least / 2;
    hi = centre + least / 2;
  } else {
    const double pad = (hi - lo) * 0.05;
    lo -= pad;
    hi += pad;
  }
  if (nonNegative && lo < 0) {
    hi = std::max(hi - lo, hi);
    lo = 0;
  }

  return ticksInside(lo, hi);
}

AxisScale timeScale(double end)
{
  return ticksInside(0, std::isfinite(end) && end > 0 ? end : 1);
}

std::string tickLabel(double value, int decimals)
{
  char text[400];
  char* end = writeFixed(text, text + sizeof text, value, decimals);
  std::string label(text, end);
  if (label.front() == '-' && label.find_first_not_of("-0.") == std::string::npos)
    label.erase(0, 1);
  return label;
}

} // namespace spherion
