#include "elastic_exchange.h"

#include <algorithm>
#include <cmath>

namespace spherion {

AlongLine elasticExchange(double mA, double mB, AlongLine before)
{
  const double a = before.a;
  const double b = before.b;
  if (a == b)
    return before; // the spheres do not close along the line: nothing to exchange
  // Only the ratio of the masses counts. Products of subnormal masses keep few digits, so
  // both are scaled by the power of two that brings the larger near 1; for ordinary masses
  // that scaling is exact and changes no bit of the result.
  int exponent = 0;
  std::frexp(std::max(mA, mB), &exponent);
  mA = std::ldexp(mA, -exponent);
  mB = std::ldexp(mB, -exponent);
  return {((mA - mB) * a + 2 * mB * b) / (mA + mB), ((mB - mA) * b + 2 * mA * a) / (mA + mB)};
}

} // namespace spherion
