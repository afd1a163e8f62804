/*
 * Steps the state in batch mode at most kBatchStepLimit times; the first step whose contact
 * touched ends the run with that contact, otherwise StepLimit.
 */
#include "batch_run.h"

#include "sim_state.h"

namespace spherion {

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
