#include "elastic_exchange.h"

#include <algorithm>
#include <cmath>

namespace spherion {

void elasticExchange(double mA, double mB, double& a, double& b)
{
  if (a == b)
    return; // the spheres do not close along the line: nothing to exchange
  // Only the ratio of the masses counts. Products of subnormal masses keep few digits, so
  // both are scaled by the power of two that brings the larger near 1; for ordinary masses
  // that scaling is exact and changes no bit of the result.
  int exponent = 0;
  std::frexp(std::max(mA, mB), &exponent);
  mA = std::ldexp(mA, -exponent);
  mB = std::ldexp(mB, -exponent);
  const double newA = ((mA - mB) * a + 2 * mB * b) / (mA + mB);
  const double newB = ((mB - mA) * b + 2 * mA * a) / (mA + mB);
  a = newA;
  b = newB;
}

} // namespace spherion
