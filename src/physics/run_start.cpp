/*
 * Gets a state ready for a run: the animated path clears the colour flags and the batch path takes
 * its snapshot; both then set up motion, take the starting energy from it and zero the counters.
 */
#include "run_start.h"

#include "motion_setup.h"
#include "sim_state.h"
#include "totals.h"

namespace spherion {

void beginAnimatedRun(SimState& s, SetUpObserver* observer)
{
  s.hitFlagAB = false;
  for (Sphere& sphere : s.spheres)
    sphere.zWallFlag = false;
  setUpMotion(s, observer);
  s.startEnergy = totalsOf(s).energy;
  resetCounters(s);
}

void beginBatchRun(SimState& s, SetUpObserver* observer)
{
  takeSnapshot(s);
  setUpMotion(s, observer);
  s.startEnergy = totalsOf(s).energy;
  resetCounters(s);
}

} // namespace spherion
