#pragma once

#include "sim_state.h"
#include "step_end_hooks.h"
#include "time_step.h"

#include <cstddef>
#include <cstdint>
#include <deque>

namespace spherion {

// What a replay needs to reach any step of a run in bounded memory: the whole state at the
// start and every kKeyframeSpacing steps after it, and the mode the run stepped in. Any other
// step is reached by running the run's own step function on from the keyframe before it;
// the step is deterministic, so that reproduces the run bit for bit.
class RunRecord {
public:
  // 1,000,000 steps keep 978 states, under a megabyte; reaching a step runs at most 1,023
  // steps, some tens of microseconds. Closer keyframes cost the run more than they save a seek.
  static constexpr std::int64_t kKeyframeSpacing = 1024;

  // A run starts from this state, its counters at 0; the last run's record is dropped.
  void restart(const SimState& s, RunMode mode);
  // A step of the run has ended in this state.
  void stepEnded(const SimState& s);

  bool empty() const { return keyframes_.empty(); }
  // The steps the run has taken; -1 before any run.
  std::int64_t lastStep() const { return lastStep_; }
  RunMode mode() const { return mode_; }
  std::size_t keyframeCount() const { return keyframes_.size(); }
  // What the record holds in memory, about: the states and the deque's pointer to each.
  std::size_t bytes() const;

  // The state after `step` steps (0: as the run started), step within 0 to lastStep().
  SimState stateAt(std::int64_t step) const;

  // One step replayed: the state it ended in and what the step reported.
  struct Replayed {
    SimState state;
    StepResult step;
  };
  // Step `step`, from 1 to lastStep().
  Replayed replay(std::int64_t step) const;

private:
  // Never moved once taken: a growing vector copied every state again, on fresh pages.
  std::deque<SimState> keyframes_;
  RunMode mode_ = RunMode::Animated;
  std::int64_t lastStep_ = -1;
};

// Takes a keyframe where a step ends.
struct KeyframeTaker {
  RunRecord& record;
  void operator()(const SimState& s) const { record.stepEnded(s); }
};

// A run's own hooks with its keyframes taken at the end of every step, passed on unchanged.
class KeyframeHooks final : public StepEndHooks<KeyframeTaker> {
public:
  KeyframeHooks(RunRecord& record, StepHooks& run) : StepEndHooks(run, KeyframeTaker{record}) {}
};

} // namespace spherion
