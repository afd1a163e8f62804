#include "exact_acos.h"

#include "portable_math.h"

#include <cmath>

namespace spherion {

double exactAcos(double x)
{
  const double pi = 4 * portable::atan(1.0);
  if (x == 0)
    return pi / 2;
  if (x >= 1)
    return 0;
  if (x <= -1)
    return pi;
  // acos(x) = atan(sin/cos); the negative half needs pi added to land in (pi/2, pi).
  if (x > 0)
    return portable::atan(std::sqrt(1 - x * x) / x);
  return portable::atan(std::sqrt(1 - x * x) / x) + pi;
}

} // namespace spherion
