/*
 * Sums both spheres' momentum, mass times velocity, and kinetic energy, half mass times squared
 * speed.
 */
#include "totals.h"

#include "sim_state.h"

namespace spherion {

Totals totalsOf(const SimState& s)
{
  const Sphere& a = s.a();
  const Sphere& b = s.b();
  return {a.velocity * a.mass + b.velocity * b.mass,
          0.5 * a.mass * dot(a.velocity, a.velocity) + 0.5 * b.mass * dot(b.velocity, b.velocity)};
}

} // namespace spherion
