// The C library's sin, cos, atan and hypot in place of the core's own, for measuring what
// the portable ones cost (SPHERION_SYSTEM_MATH, scripts/portability-speed.sh). Results
// then differ by platform in the last bit: never for a build that ships.
#include "portable_math.h"

#include <cmath>

namespace spherion::portable {

double sin(double x)
{
  return std::sin(x);
}

double cos(double x)
{
  return std::cos(x);
}

double atan(double x)
{
  return std::atan(x);
}

double hypot(double x, double y, double z)
{
  return std::hypot(x, y, z);
}

} // namespace spherion::portable
