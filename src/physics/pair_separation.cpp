#include "pair_separation.h"

#include "sim_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace spherion {

namespace {

// How far a centre can go along the unit vector `u` before it reaches a wall's plane.
double roomAlong(const PixelPoint& centre, const Vec3& u, Pixels radius, Pixels boxHalf)
{
  const double upper = boxHalf - radius;
  double room = std::numeric_limits<double>::infinity();
  forEachAxis([&](Axis axis) {
    if (u[axis] > 0)
      room = std::min(room, (upper - centre[axis]) / u[axis]);
    else if (u[axis] < 0)
      room = std::min(room, (-upper - centre[axis]) / u[axis]);
  });
  return std::max(room, 0.0);
}

} // namespace

void separateOverlap(SimState& s)
{
  Sphere& a = s.a();
  Sphere& b = s.b();
  const Vec3 apart = a.position - b.position;
  const double distance = length(apart);
  const double reach = a.radius + b.radius;
  if (!(distance < reach) || !(distance > 0))
    return;
  const double overlap = reach - distance;
  const Vec3 n = apart / distance; // from B to A
  // Each moves by the other's share of the mass, so their centre of mass stays put.
  const double shareA = b.mass / (a.mass + b.mass);
  const double roomA = roomAlong(a.position, n, a.radius, s.traceHalf);
  const double roomB = roomAlong(b.position, n * -1.0, b.radius, s.traceHalf);
  double moveA = std::min(overlap * shareA, roomA);
  const double moveB = std::min(overlap - moveA, roomB);
  moveA = std::min(overlap - moveB, roomA);
  a.position = a.position + n * moveA;
  b.position = b.position - n * moveB;
}

} // namespace spherion
