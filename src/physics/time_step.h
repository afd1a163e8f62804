#pragma once

#include "col_judge.h"
#include "mag_vector.h"

#include <cstdint>

namespace spherion {

struct SimState;
class ConfigObserver;

// The animated run keeps the trace view's colour flags and records the speeds before an
// impact for the collision scene; the batch run does neither.
enum class RunMode { Animated, Batch };

// What a run does at the points where a step shows something. Every hook does nothing
// unless overridden.
class StepHooks {
public:
  virtual ~StepHooks() = default;
  // Receives every set-up display inside the step (after rebounds and impacts).
  virtual ConfigObserver* configObserver() { return nullptr; }
  // Animated run only: before the spheres are put at their contact positions.
  virtual void beforeImpact(SimState&) {}
  // A step without sphere-sphere contact has handled the walls.
  virtual void afterWalls(SimState&) {}
  // A sphere-sphere collision has been resolved and counted.
  virtual void afterImpact(SimState&, const ContactResult&) {}
};

// What one step leaves for its caller and for the collision scene.
struct StepResult {
  MagVector prevA{}, prevB{}; // positions at the start of the step
  ContactResult contact;      // touched() tells whether the step ended in a collision
};

// One time step: count, free flight, the sphere-sphere test, then either the walls or the
// collision response.
StepResult timeStep(SimState& s, RunMode mode, StepHooks& hooks);

// The wall rule for one sphere: radius r, start p, moved position q (put back in place),
// the direction (components negated on reflection) and the per-axis counters.
// Returns which axes were reflected (bit k-1 for axis k).
struct WallResult {
  unsigned reflectedAxes = 0;
  double fraction = -1; // the fraction used for the put-back; -1 when no wall was reached
  bool reflected(int axis) const { return reflectedAxes & (1u << (axis - 1)); }
};
WallResult applyWallRule(double r, double traceHalf, double timeStep, const MagVector& p,
                         MagVector& q, const MagVector& velocity, MagVector& direction,
                         std::array<std::int64_t, 4>& counters);

// Elastic response of both spheres at their contact positions: both put there, the collision
// frame, the exchange along its normal, then the new speeds and directions.
void resolveImpact(SimState& s, const ContactResult& contact, ConfigObserver* observer);

} // namespace spherion
