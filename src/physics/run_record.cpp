#include "run_record.h"

#include <algorithm>

namespace spherion {

void RunRecord::restart(const SimState& s, RunMode mode)
{
  keyframes_.clear();
  keyframes_.push_back(s);
  mode_ = mode;
  lastStep_ = s.stepCount;
}

void RunRecord::stepEnded(const SimState& s)
{
  lastStep_ = s.stepCount;
  // Only the step that is due, and once: the steps come in order from the run's start.
  const auto due = static_cast<std::size_t>(s.stepCount / kKeyframeSpacing);
  if (s.stepCount % kKeyframeSpacing == 0 && due == keyframes_.size())
    keyframes_.push_back(s);
}

std::size_t RunRecord::bytes() const
{
  // A deque reaches its blocks through a map of pointers: at most one pointer per state.
  return sizeof(*this) + keyframes_.size() * (sizeof(SimState) + sizeof(void*));
}

SimState RunRecord::stateAt(std::int64_t step) const
{
  if (keyframes_.empty())
    return {};
  step = std::clamp<std::int64_t>(step, 0, lastStep_);
  const std::int64_t frame =
      std::min<std::int64_t>(step / kKeyframeSpacing, std::ssize(keyframes_) - 1);
  SimState s = keyframes_[static_cast<std::size_t>(frame)];
  StepHooks quiet;
  while (s.stepCount < step)
    timeStep(s, mode_, quiet);
  return s;
}

RunRecord::Replayed RunRecord::replay(std::int64_t step) const
{
  Replayed r{stateAt(std::max<std::int64_t>(step, 1) - 1), {}};
  StepHooks quiet;
  r.step = timeStep(r.state, mode_, quiet);
  return r;
}

} // namespace spherion
