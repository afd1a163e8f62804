#include "wall_rule.h"

#include "restitution.h"

#include <cmath>
#include <optional>

namespace spherion {

namespace {

// The fraction of the step at which the sphere reached the wall of one axis, or nothing
// when it reached none there.
//
// An axis is reached only when the step moves the sphere toward that wall; from inside the
// box that is always so, and the fraction lies in 0 to 1. Only a sphere that a collision
// left beyond a plane can do otherwise. Standing still along that axis (0 / 0) or already
// heading back in, it is not reached. Still moving out, it reached the wall before the step
// began: fraction 0, so it turns at once instead of being carried further out.
std::optional<double> wallReached(double p, double q, double lower, double upper)
{
  const double d = q - p;
  if (q <= lower && d < 0)
    return p <= lower ? 0.0 : std::fabs(p - lower) / std::fabs(d);
  if (q >= upper && d > 0)
    return p >= upper ? 0.0 : std::fabs(p - upper) / std::fabs(d);
  return std::nullopt;
}

} // namespace

WallResult applyWallRule(const WallInput& in)
{
  const double lower = in.radius - in.boxHalf;
  const double upper = in.boxHalf - in.radius;

  Xyz<std::optional<double>> reached;
  std::optional<double> first;
  forEachAxis([&](Axis axis) {
    reached[axis] = wallReached(in.start[axis], in.moved[axis], lower, upper);
    if (reached[axis] && (!first || *reached[axis] < *first))
      first = reached[axis];
  });

  WallResult result;
  result.position = in.moved;
  if (!first)
    return result;
  // Every axis reached at the smallest fraction (a corner) is reflected.
  forEachAxis([&](Axis axis) {
    if (reached[axis] && *reached[axis] == *first)
      result.reflectedAxes |= axisBit(axis);
  });
  // Back to where the wall was reached, with the velocity from before the reflection.
  result.position = in.start + in.velocity * in.timeStep * *first;
  result.fraction = *first;
  result.restitution = in.restitution;
  result.energyLost = energyLostToWalls(in.mass, in.velocity, result.reflectedAxes, in.restitution);
  return result;
}

namespace {

void reflectInelastically(Sphere& sphere, const WallResult& result)
{
  Vec3 v = sphere.velocity;
  forEachAxis([&](Axis axis) {
    if (result.reflected(axis)) {
      v[axis] = -result.restitution * v[axis];
      sphere.wallHits[axis] += 1;
    }
  });
  sphere.velocity = v;
  sphere.speed = length(v);
  sphere.direction = v;
  sphere.directionLength = sphere.speed;
}

} // namespace

void reflect(Sphere& sphere, const WallResult& result)
{
  sphere.position = result.position;
  if (result.restitution != 1) {
    reflectInelastically(sphere, result);
    return;
  }
  forEachAxis([&](Axis axis) {
    if (result.reflected(axis)) {
      sphere.direction[axis] = -sphere.direction[axis];
      sphere.wallHits[axis] += 1;
    }
  });
}

} // namespace spherion
