#pragma once

#include <array>

namespace spherion {

// Slot 0 holds a magnitude (speed or length), slots 1 to 3 the x, y and z components.
using MagVector = std::array<double, 4>;

// Three coordinates of a point, x, y, z at indices 0 to 2.
using Point3 = std::array<double, 3>;

// sqrt((x*x + y*y) + z*z) of slots 1 to 3, summed in that order.
double slotLength(const MagVector& v);

} // namespace spherion
