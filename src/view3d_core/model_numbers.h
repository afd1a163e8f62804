#pragma once

#include <cmath>

namespace spherion {

// Counts, vertex counts and vertex numbers are stored as reals in the model tables; they
// are used as the nearest whole number, a half going to the even neighbour.
inline double wholeNumber(double value)
{
  return std::nearbyint(value);
}

// The table row of point number p (the file numbers points from 0, row 0 is the header).
inline double pointRow(double pointNumber)
{
  return wholeNumber(pointNumber) + 1;
}

} // namespace spherion
