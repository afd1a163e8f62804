#pragma once

namespace spherion {

struct SimState;
class SetUpObserver;

// Start of an animated run once the input is accepted: the colour flags cleared, the
// set-up, the counters at 0. Positions carry over from wherever the spheres stand.
void beginAnimatedRun(SimState& s, SetUpObserver* observer);

// Start of a batch run once the input is accepted: the snapshot of the entered values,
// the set-up, the counters at 0.
void beginBatchRun(SimState& s, SetUpObserver* observer);

} // namespace spherion
