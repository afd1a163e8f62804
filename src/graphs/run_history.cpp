#include "run_history.h"

#include "event_log.h"
#include "sim_state.h"

#include <algorithm>
#include <cmath>

namespace spherion {

RunSample sampleOf(const SimState& s)
{
  RunSample r;
  r.step = s.stepCount;
  r.time = static_cast<double>(s.stepCount) / kStepsPerSecond;
  r.speedA = s.velA[0];
  r.speedB = s.velB[0];
  double squareA = 0, squareB = 0;
  for (int k = 1; k <= 3; ++k) {
    r.momentum[k - 1] = s.massA * s.velA[k] + s.massB * s.velB[k];
    squareA += s.velA[k] * s.velA[k];
    squareB += s.velB[k] * s.velB[k];
  }
  r.energy = 0.5 * s.massA * squareA + 0.5 * s.massB * squareB;
  r.momentumScale = std::abs(s.massA) * std::sqrt(squareA) + std::abs(s.massB) * std::sqrt(squareB);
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
    double square = 0;
    for (int k = 0; k < 3; ++k) {
      const double d = c.momentumAfter[k] - c.momentumBefore[k];
      square += d * d;
    }
    out.relativeEnergy = std::max(out.relativeEnergy, energy);
    out.momentum = std::max(out.momentum, std::sqrt(square));
  }
  return out;
}

} // namespace spherion
