#include "sim_state.h"

#include <cmath>

namespace spherion {

void applyStartupConstants(SimState& s)
{
  s.PI = 4 * std::atan(1.0);
  s.timeStep = 0.3;
  s.radiusA = 10;
  s.radiusB = 10;
  s.traceHalf = kBoxHalf;
  s.posA[1] = 0;
  s.posA[2] = s.traceHalf / 2;
  s.posA[3] = 0;
  s.posB[1] = 0;
  s.posB[2] = s.traceHalf * -0.5;
  s.posB[3] = 0;
}

void resetCounters(SimState& s)
{
  s.stepCount = 0;
  s.hitCountAB = 0;
  for (int k = 1; k <= 3; ++k) {
    s.wallHitsA[k] = 0;
    s.wallHitsB[k] = 0;
  }
}

} // namespace spherion
