#pragma once

#include "time_step.h"

#include <optional>
#include <string>

namespace spherion {

struct SimState;
class ConfigObserver;

inline constexpr int kBatchStepLimit = 6000;

// Start of an animated run once the input is accepted: the colour flags cleared, the
// set-up, the counters at 0. Positions carry over from wherever the spheres stand.
void beginAnimatedRun(SimState& s, ConfigObserver* observer);

// Start of a batch run once the input is accepted: the snapshot of the entered values,
// the set-up, the counters at 0.
void beginBatchRun(SimState& s, ConfigObserver* observer);

enum class BatchEnd { Collision, StepLimit };

struct BatchOutcome {
  BatchEnd end = BatchEnd::StepLimit;
  ContactResult contact; // the contact positions when the run ended in a collision
};

// The batch run's loop: steps until the first sphere-sphere collision or until
// kBatchStepLimit steps have passed. Hooks see every step; nothing is drawn.
BatchOutcome runBatch(SimState& s, StepHooks& hooks);

} // namespace spherion
