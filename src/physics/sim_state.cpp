/*
 * Sets the start-up constants, copies each sphere's motion and the collision frame into and out of
 * the batch snapshot, and zeroes a run's counters.
 */
#include "sim_state.h"

namespace spherion {

void applyStartupConstants(SimState& s)
{
  s.timeStep = 0.3;
  s.traceHalf = kBoxHalf;
  for (Sphere& sphere : s.spheres)
    sphere.radius = 10;
  // A starts above the centre and B below it on y, each 111.25 from it, a quarter of the box's
  // side.
  s.a().position = {0, s.traceHalf / 2, 0};
  s.b().position = {0, s.traceHalf * -0.5, 0};
}

void takeSnapshot(SimState& s)
{
  for (std::size_t i = 0; i < s.spheres.size(); ++i)
    s.saved.spheres[i] = s.spheres[i];
  s.saved.frame = s.frame;
}

void restoreSnapshot(SimState& s)
{
  // Only the SphereMotion part is written back, so mass, radius, wall counts and the z flag keep
  // their run values.
  for (std::size_t i = 0; i < s.spheres.size(); ++i)
    static_cast<SphereMotion&>(s.spheres[i]) = s.saved.spheres[i];
  s.frame = s.saved.frame;
}

void resetCounters(SimState& s)
{
  s.stepCount = 0;
  s.hitCountAB = 0;
  for (Sphere& sphere : s.spheres)
    sphere.wallHits = {};
}

} // namespace spherion
