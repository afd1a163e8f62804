#include "axis_exchange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace spherion {

// The two pairs that keep both momentum and energy along the axis are the unchanged one and
// the elastic exchange; solving the quadratic for them loses all accuracy at extreme mass
// ratios, so both are written in closed form. The choice by change products is kept: the
// normal axis takes the pair that changes more, a tangential axis the one that changes less
// (candidate 1 is the larger root, as the quadratic would order them).
void exchangeAlongAxis(double mA, double mB, double& a, double& b, FrameAxis axis)
{
  if (a == b)
    return; // the two pairs coincide: nothing changes
  // Only the ratio of the masses counts. Products of subnormal masses keep few digits, so
  // both are scaled by the power of two that brings the larger near 1; for ordinary masses
  // that scaling is exact and changes no bit of the result.
  int exponent = 0;
  std::frexp(std::max(mA, mB), &exponent);
  mA = std::ldexp(mA, -exponent);
  mB = std::ldexp(mB, -exponent);
  const double xSwap = ((mA - mB) * a + 2 * mB * b) / (mA + mB);
  const double ySwap = ((mB - mA) * b + 2 * mA * a) / (mA + mB);
  // The unchanged pair's product is exactly 0. The exchange's is 4 mA mB (a - b)^2 / (mA +
  // mB)^2, positive here; formed from the rounded results it can come out 0 when the heavy
  // sphere's own change is lost to rounding (masses 1e12 and 1e-6), and the light sphere
  // would keep its velocity and pass through. So it is never taken below the least positive.
  const double cSwap = std::max(std::fabs((a - xSwap) * (b - ySwap)),
                                std::numeric_limits<double>::denorm_min());
  const bool swapFirst = xSwap > a;
  const double x1 = swapFirst ? xSwap : a, y1 = swapFirst ? ySwap : b;
  const double x2 = swapFirst ? a : xSwap, y2 = swapFirst ? b : ySwap;
  const double c1 = swapFirst ? cSwap : 0;
  const double c2 = swapFirst ? 0 : cSwap;
  const bool takeFirst = axis == FrameAxis::Normal ? c1 >= c2 : c1 <= c2;
  a = takeFirst ? x1 : x2;
  b = takeFirst ? y1 : y2;
}

} // namespace spherion
