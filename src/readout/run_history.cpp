#include "run_history.h"

#include "event_log.h"
#include "sim_state.h"
#include "totals.h"

#include <algorithm>
#include <cmath>

namespace spherion {

RunSample sampleOf(const SimState& s)
{
  RunSample r;
  r.step = s.stepCount;
  r.time = static_cast<double>(s.stepCount) / kStepsPerSecond;
  r.speedA = s.a().speed;
  r.speedB = s.b().speed;
  const Totals totals = totalsOf(s);
  r.momentum = totals.momentum;
  r.energy = totals.energy;
  r.momentumScale =
      std::abs(s.a().mass) * length(s.a().velocity) + std::abs(s.b().mass) * length(s.b().velocity);
  return r;
}

void RunHistory::restart()
{
  samples_.clear();
  stride_ = 1;
  seen_ = 0;
  ++revision_;
}

void RunHistory::record(const SimState& s)
{
  const bool taken = seen_++ % stride_ == 0;
  if (!taken)
    return;
  // The step about to be kept is a multiple of the doubled stride too, as the store holds
  // kCapacity of them, an even number.
  if (samples_.size() == kCapacity)
    halve();
  if (samples_.capacity() < kCapacity)
    samples_.reserve(kCapacity);
  samples_.push_back(sampleOf(s));
  ++revision_;
}

void RunHistory::halve()
{
  // Samples at even positions are the steps that fall on the doubled stride.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < samples_.size(); i += 2)
    samples_[kept++] = samples_[i];
  samples_.resize(kept);
  stride_ *= 2;
  ++revision_;
}

CollisionChanges largestChanges(const EventLog& log)
{
  CollisionChanges out;
  for (const Collision& c : log.collisions()) {
    ++out.collisions;
    const double scale = std::abs(c.energyBefore);
    const double energy = scale > 0 ? std::abs(c.energyAfter - c.energyBefore) / scale
                                    : std::abs(c.energyAfter - c.energyBefore);
    out.relativeEnergy = std::max(out.relativeEnergy, energy);
    out.momentum = std::max(out.momentum, length(c.momentumAfter - c.momentumBefore));
  }
  return out;
}

} // namespace spherion
