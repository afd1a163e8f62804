#pragma once

#include "vec3.h"

namespace spherion {

// Positions, radii and the box are pixels of the trace surface, which shows the box at one
// pixel per unit, so the surface's layout is made to the box's size.
using Pixels = double;
using PixelPoint = Vec3;

} // namespace spherion
