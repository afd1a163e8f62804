#pragma once

#include "vec3.h"

#include <cstdint>
#include <vector>

namespace spherion {

struct SimState;
class EventLog;

// What the graphs show at one step: the speeds, the total kinetic energy and the three
// components of the total momentum, against the run's elapsed time.
struct RunSample {
  std::int64_t step = 0;
  double time = 0;
  double speedA = 0, speedB = 0;
  double energy = 0;
  Vec3 momentum{};
  // The lengths of both spheres' own momenta added: what rounding in the total momentum is
  // relative to, even where the total is near zero.
  double momentumScale = 0;
};

RunSample sampleOf(const SimState& s);

// The samples of a run, bounded however long it goes: at most kCapacity are kept. When the
// store is full every other sample is dropped and from then on only every second step is
// taken, so a run of any length is held at an even resolution that halves each time.
// Memory stays fixed, and so does the cost of handing the points to a chart.
class RunHistory {
public:
  static constexpr std::size_t kCapacity = 8192;

  void restart();
  // Called after every step; keeps the step when it falls on the current stride.
  void record(const SimState& s);

  const std::vector<RunSample>& samples() const { return samples_; }
  // Steps between two kept samples: 1, 2, 4, ...
  std::int64_t stride() const { return stride_; }
  // Changes with every sample kept and every halving, so a reader can tell it is out of date.
  std::uint64_t revision() const { return revision_; }

private:
  void halve();

  std::vector<RunSample> samples_;
  std::int64_t stride_ = 1;
  std::int64_t seen_ = 0;
  std::uint64_t revision_ = 0;
};

// The largest changes across any collision of a log: total kinetic energy relative to its
// value before, and the length of the change of the total momentum.
struct CollisionChanges {
  int collisions = 0;
  double relativeEnergy = 0;
  double momentum = 0;
};

CollisionChanges largestChanges(const EventLog& log);

} // namespace spherion
