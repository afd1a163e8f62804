#pragma once

#include "pixels.h"
#include "sphere.h"
#include "vec3.h"

namespace spherion {

// What the wall rule reads of one sphere's step.
struct WallInput {
  Pixels radius = 0;
  Pixels boxHalf = 0;
  double timeStep = 0;
  PixelPoint start{}; // the centre at the start of the step
  PixelPoint moved{}; // the centre the step moved it to
  Vec3 velocity{};    // the velocity the step moved it with
};

inline constexpr unsigned axisBit(Axis axis)
{
  return 1u << static_cast<unsigned>(axis);
}

// What the rule decided: the axes to reflect (negate the direction along and count), and
// where the centre goes (back to where the wall was reached, or where the step moved it).
struct WallResult {
  unsigned reflectedAxes = 0; // axisBit of each
  double fraction = -1;       // the fraction used for the put-back; -1 when no wall was reached
  PixelPoint position{};
  bool reflected(Axis axis) const { return reflectedAxes & axisBit(axis); }
};

// Whether a moved centre lies strictly between the planes on every axis, where the rule has
// nothing to do; most steps are such.
inline bool clearOfWalls(Pixels radius, Pixels boxHalf, const PixelPoint& position)
{
  const double lower = radius - boxHalf;
  const double upper = boxHalf - radius;
  return (position.x > lower && position.x < upper) && (position.y > lower && position.y < upper) &&
         (position.z > lower && position.z < upper);
}

// The wall rule for one sphere: every axis whose wall the step reached first (several at a
// corner) is reflected, and the sphere goes back to where it reached it.
WallResult applyWallRule(const WallInput& in);

// A sphere as the rule left it: put where the result says, its direction negated along every
// reflected axis and those axes counted.
void reflect(Sphere& sphere, const WallResult& result);

} // namespace spherion
