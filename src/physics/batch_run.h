#pragma once

#include "swept_contact.h"
#include "time_step.h"

namespace spherion {

struct SimState;

inline constexpr int kBatchStepLimit = 6000;

enum class BatchEnd { Collision, StepLimit };

struct BatchOutcome {
  BatchEnd end = BatchEnd::StepLimit;
  ContactResult contact; // the contact positions when the run ended in a collision
};

// The batch run's loop: steps until the first sphere-sphere collision or until
// kBatchStepLimit steps have passed. Hooks see every step; nothing is drawn.
BatchOutcome runBatch(SimState& s, StepHooks& hooks);

} // namespace spherion
