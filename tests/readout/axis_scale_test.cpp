#include "axis_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace spherion {
namespace {

// Every tick a round value (1, 2, 2.5 or 5 times a power of ten, times a whole number), its
// label short and distinct, and the data inside the axis.
void expectWellFormed(const AxisScale& a, double lo, double hi, const std::string& what)
{
  SCOPED_TRACE(what);
  ASSERT_LT(a.min, a.max);
  EXPECT_LE(a.min, lo);
  EXPECT_GE(a.max, hi);
  ASSERT_GE(a.ticks.size(), 2u);
  EXPECT_LE(a.ticks.size(), static_cast<std::size_t>(kMaxTicks));
  const double power = std::pow(10.0, std::floor(std::log10(a.step)));
  const double mantissa = a.step / power;
  EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
              std::abs(mantissa - 2.5) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
      << a.step;
  std::set<std::string> labels;
  for (double t : a.ticks) {
    EXPECT_GE(t, a.min);
    EXPECT_LE(t, a.max);
    const double multiple = t / a.step;
    EXPECT_NEAR(multiple, std::round(multiple), 1e-6) << t;
    const std::string label = tickLabel(t, a.decimals);
    EXPECT_LE(label.size(), 10u) << label;
    EXPECT_NEAR(std::stod(label), std::round(multiple) * a.step, 1e-9 * a.step) << label;
    labels.insert(label);
  }
  EXPECT_EQ(labels.size(), a.ticks.size()) << "a label twice";
}

TEST(AxisScale, TicksAreRoundAndTheirLabelsShortAndDistinct)
{
  struct Case {
    double lo, hi, scale;
    bool nonNegative;
    double step;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      // The default run's energy, constant but for the last bits.
      {17000.0000000000036, 17000.0000000000146, 17000, false, 5, {"16995", "17000", "17005"}},
      // The default run's speeds and momentum.
      {30, 50, 50, true, 5, {"30", "35", "40", "45", "50"}},
      {-508.1, 508.1, 1000, false, 250, {"-500", "-250", "0", "250", "500"}},
      // Light A bouncing off heavy B at rest.
      {0, 50, 50, true, 20, {"0", "20", "40"}},
      {1250, 1250, 1250, false, 0.25, {"1249.50", "1249.75", "1250.00", "1250.25", "1250.50"}},
      // Small and fractional ranges.
      {0.1, 0.35, 0.35, false, 0.1, {"0.1", "0.2", "0.3"}},
      {-0.02, 0.02, 0.02, false, 0.01, {"-0.02", "-0.01", "0.00", "0.01", "0.02"}},
  };
  for (const Case& c : cases) {
    const AxisScale a = valueScale(c.lo, c.hi, c.scale, c.nonNegative);
    const std::string what = std::to_string(c.lo) + " .. " + std::to_string(c.hi);
    expectWellFormed(a, c.lo, c.hi, what);
    EXPECT_DOUBLE_EQ(a.step, c.step) << what;
    std::vector<std::string> labels;
    for (double t : a.ticks)
      labels.push_back(tickLabel(t, a.decimals));
    EXPECT_EQ(labels, c.labels) << what;
  }
}

TEST(AxisScale, ChangesBelowTheRoundingFloorDrawFlatAndLargerOnesShow)
{
  // How far up the plot a value is drawn, from 0 at the bottom to 1 at the top.
  const auto height = [](const AxisScale& a, double v) { return (v - a.min) / (a.max - a.min); };
  for (double value : {17000.0, 1250.0, 2600.0, 3.5e-3, 7.25e8}) {
    const double below = value * (1 + kRoundingFloor);
    const AxisScale flat = valueScale(value, below, value);
    EXPECT_LT(height(flat, below) - height(flat, value), 1e-5) << value;
    // A change of a ten-thousandth of the value is no rounding: it moves the line visibly.
    const double changed = value * (1 + 1e-4);
    const AxisScale shown = valueScale(value, changed, value);
    EXPECT_GT(height(shown, changed) - height(shown, value), 0.05) << value;
  }
  // Rounding around a zero total is measured against the parts that make it up.
  const AxisScale zero = valueScale(-3e-14, 2e-14, 500);
  EXPECT_LT((5e-14) / (zero.max - zero.min), 1e-9);
  expectWellFormed(zero, -3e-14, 2e-14, "zero total");
}

TEST(AxisScale, ASpeedAxisNeverGoesBelowZeroAndNoLabelReadsMinusZero)
{
  // A sphere at rest, both at rest, a slow one: the axis starts at 0 or above.
  for (const auto& [lo, hi] : {std::pair{0.0, 50.0}, {0.0, 0.0}, {0.0, 1e-3}, {1e-3, 2e-3}}) {
    const AxisScale a = valueScale(lo, hi, hi, true);
    EXPECT_GE(a.min, 0) << lo << " .. " << hi;
    EXPECT_EQ(a.min == 0, lo == 0) << lo << " .. " << hi;
    expectWellFormed(a, lo, hi, "speed");
  }
  for (int decimals : {0, 1, 3}) {
    EXPECT_EQ(tickLabel(-0.0, decimals), decimals == 0 ? "0" : "0." + std::string(decimals, '0'));
    EXPECT_EQ(tickLabel(-1e-17, decimals).front(), '0') << decimals;
    EXPECT_EQ(tickLabel(-0.04, decimals).front(), decimals < 2 ? '0' : '-') << decimals;
  }
  EXPECT_EQ(tickLabel(-2.5, 1), "-2.5");
  EXPECT_EQ(tickLabel(16995, 0), "16995");
}

TEST(AxisScale, TheTimeAxisEndsWithTheRunAndHasRoundTicksInside)
{
  struct Case {
    double end;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {9.8, {"0", "2", "4", "6", "8"}},
      {960, {"0", "200", "400", "600", "800"}},
      {0.1, {"0.00", "0.02", "0.04", "0.06", "0.08", "0.10"}},
      {1.2, {"0.00", "0.25", "0.50", "0.75", "1.00"}},
      {0, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
  };
  for (const Case& c : cases) {
    const AxisScale a = timeScale(c.end);
    EXPECT_EQ(a.min, 0);
    EXPECT_EQ(a.max, c.end > 0 ? c.end : 1);
    std::vector<std::string> labels;
    for (double t : a.ticks)
      labels.push_back(tickLabel(t, a.decimals));
    EXPECT_EQ(labels, c.labels) << c.end;
  }
}

} // namespace
} // namespace spherion
