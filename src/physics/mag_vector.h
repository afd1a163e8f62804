#pragma once

#include <array>
#include <cmath>

namespace spherion {

// Slot 0 holds a magnitude (speed or length), slots 1 to 3 the x, y and z components.
using MagVector = std::array<double, 4>;

// Three coordinates of a point, x, y, z at indices 0 to 2.
using Point3 = std::array<double, 3>;

// sqrt((x*x + y*y) + z*z) of slots 1 to 3, summed in that order.
inline double slotLength(const MagVector& v)
{
  return std::sqrt((v[1] * v[1] + v[2] * v[2]) + v[3] * v[3]);
}

} // namespace spherion
