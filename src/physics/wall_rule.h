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
  PixelPoint start{};     // the centre at the start of the step
  PixelPoint moved{};     // the centre the step moved it to
  Vec3 velocity{};        // the velocity the step moved it with
  double restitution = 1; // of the walls: the share of the normal speed they return
  double mass = 0;        // for the energy a wall with restitution below 1 takes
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
  double restitution = 1; // the reflected components come back scaled by it
  double energyLost = 0;  // the kinetic energy the walls took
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
// reflected axis and those axes counted. Below restitution 1 its velocity is what changes:
// those components negated and scaled, the speed and direction following; the caller's set-up
// then makes the direction a unit vector again.
void reflect(Sphere& sphere, const WallResult& result);

} // namespace spherion
