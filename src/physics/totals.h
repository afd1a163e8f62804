#pragma once

#include "vec3.h"

namespace spherion {

struct SimState;

// The total momentum and kinetic energy of both spheres, with the run's masses.
struct Totals {
  Vec3 momentum{};
  double energy = 0;
};

Totals totalsOf(const SimState& s);

} // namespace spherion
