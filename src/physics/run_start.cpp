#include "run_start.h"

#include "dv_set.h"
#include "sim_state.h"

namespace spherion {

void beginAnimatedRun(SimState& s, ConfigObserver* observer)
{
  s.hitFlagAB = false;
  s.zWallFlagA = false;
  s.zWallFlagB = false;
  DV_set(s, observer);
  resetCounters(s);
}

void beginBatchRun(SimState& s, ConfigObserver* observer)
{
  takeSnapshot(s);
  DV_set(s, observer);
  resetCounters(s);
}

BatchOutcome runBatch(SimState& s, StepHooks& hooks)
{
  BatchOutcome outcome;
  for (int stepNumber = 1; stepNumber <= kBatchStepLimit; ++stepNumber) {
    const StepResult step = timeStep(s, RunMode::Batch, hooks);
    if (step.contact.touched()) {
      outcome.end = BatchEnd::Collision;
      outcome.contact = step.contact;
      return outcome;
    }
  }
  outcome.end = BatchEnd::StepLimit;
  return outcome;
}

} // namespace spherion
