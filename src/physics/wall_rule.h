#pragma once

#include "mag_vector.h"

#include <array>
#include <cstdint>

namespace spherion {

// Reflections per axis, slots 1 to 3: x, y, z.
using WallCounters = std::array<std::int64_t, 4>;

// What the wall rule reads of one sphere's step.
struct WallInput {
  double radius = 0;
  double boxHalf = 0;
  double timeStep = 0;
  const MagVector& start;    // the centre at the start of the step
  const MagVector& velocity; // the velocity the step moved it with
};

// What the wall rule may change: the moved centre (put back where the wall was reached), the
// direction (negated along every reflected axis) and the counters.
struct WallSphere {
  MagVector& position;
  MagVector& direction;
  WallCounters& counters;
};

struct WallResult {
  unsigned reflectedAxes = 0; // bit k-1 for axis k
  double fraction = -1;       // the fraction used for the put-back; -1 when no wall was reached
  bool reflected(int axis) const { return reflectedAxes & (1u << (axis - 1)); }
};

// Whether a moved centre lies strictly between the planes on every axis, where the rule has
// nothing to do; most steps are such.
inline bool clearOfWalls(const WallInput& in, const MagVector& position)
{
  const double lower = in.radius - in.boxHalf;
  const double upper = in.boxHalf - in.radius;
  return (position[1] > lower && position[1] < upper) &&
         (position[2] > lower && position[2] < upper) &&
         (position[3] > lower && position[3] < upper);
}

// The wall rule for one sphere: every axis whose wall the step reached first (several at a
// corner) is reflected and counted, and the sphere goes back to where it reached it.
WallResult applyWallRule(const WallInput& in, const WallSphere& sphere);

} // namespace spherion
