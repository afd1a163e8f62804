#pragma once

#include "vec3.h"

#include <array>

namespace spherion {

// Vectors as the windows show them and the batch tool exchanges them: x, y, z as elements 0
// to 2, and, where a magnitude goes with them, the magnitude in front (slot 0, then the
// components in slots 1 to 3). Every conversion between the two lives here.

using Triple = std::array<double, 3>;
using MagnitudeSlots = std::array<double, 4>;

template <class T>
std::array<T, 3> elementsOf(const Xyz<T>& v)
{
  return {v.x, v.y, v.z};
}

template <class T>
Xyz<T> xyzOf(const std::array<T, 3>& e)
{
  return {e[0], e[1], e[2]};
}

inline MagnitudeSlots magnitudeSlots(double magnitude, const Vec3& v)
{
  return {magnitude, v.x, v.y, v.z};
}

} // namespace spherion
