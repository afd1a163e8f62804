#include "wall_rule.h"

#include <cmath>

namespace spherion {

namespace {

// The fraction of the step at which the sphere reached the wall of one axis, or false when
// it reached none there.
//
// An axis is reached only when the step moves the sphere toward that wall; from inside the
// box that is always so, and the fraction lies in 0 to 1. Only a sphere that a collision
// left beyond a plane can do otherwise. Standing still along that axis (0 / 0) or already
// heading back in, it is not reached. Still moving out, it reached the wall before the step
// began: fraction 0, so it turns at once instead of being carried further out.
bool wallReached(double p, double q, double lower, double upper, double& fraction)
{
  const double d = q - p;
  if (q <= lower && d < 0) {
    fraction = p <= lower ? 0.0 : std::fabs(p - lower) / std::fabs(d);
    return true;
  }
  if (q >= upper && d > 0) {
    fraction = p >= upper ? 0.0 : std::fabs(p - upper) / std::fabs(d);
    return true;
  }
  return false;
}

} // namespace

WallResult applyWallRule(const WallInput& in, const WallSphere& sphere)
{
  const double lower = in.radius - in.boxHalf;
  const double upper = in.boxHalf - in.radius;
  MagVector& q = sphere.position;

  std::array<double, 4> f{};
  std::array<bool, 4> reached{};
  bool any = false;
  double fmin = 0;
  for (int k = 1; k <= 3; ++k) {
    reached[k] = wallReached(in.start[k], q[k], lower, upper, f[k]);
    if (reached[k] && (!any || f[k] < fmin))
      fmin = f[k];
    any = any || reached[k];
  }

  WallResult result;
  if (!any)
    return result;
  // Every axis reached at the smallest fraction (a corner) is reflected and counted.
  for (int k = 1; k <= 3; ++k) {
    if (reached[k] && f[k] == fmin) {
      sphere.direction[k] = -sphere.direction[k];
      sphere.counters[k] += 1;
      result.reflectedAxes |= 1u << (k - 1);
    }
  }
  // Back to where the wall was reached, with the velocity from before the reflection.
  for (int k = 1; k <= 3; ++k)
    q[k] = in.start[k] + in.velocity[k] * in.timeStep * fmin;
  result.fraction = fmin;
  return result;
}

} // namespace spherion
