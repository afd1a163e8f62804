#pragma once

#include "sphere.h"
#include "swept_contact.h"
#include "wall_rule.h"

namespace spherion {

struct SimState;
class SetUpObserver;

// The animated run keeps the trace view's colour flags; the batch run does not.
enum class RunMode { Animated, Batch };

// What a run does at the points where a step shows something. Hooks only look: every hook
// does nothing unless overridden.
class StepHooks {
public:
  virtual ~StepHooks() = default;
  // Told of every set-up inside the step (after rebounds and impacts).
  virtual SetUpObserver* setUpObserver() { return nullptr; }
  // A step without sphere-sphere contact has handled the walls.
  virtual void afterWalls(const SimState&) {}
  // One sphere's wall rule reflected it on at least one axis, and its set-up has run.
  virtual void wallRebound(const SimState&, SphereId, const WallResult&) {}
  // The spheres touch in this step: told before the response changes anything.
  virtual void beforeImpact(const SimState&, const ContactResult&) {}
  // A sphere-sphere collision has been resolved and counted.
  virtual void afterImpact(const SimState&, const ContactResult&) {}
};

// What one step leaves for its caller and for the collision scene.
struct StepResult {
  PixelPoint prevA{}, prevB{}; // positions at the start of the step
  ContactResult contact;       // touched() tells whether the step ended in a collision
  // The speeds just before the impact; 0 in a step without one.
  double speedBeforeA = 0;
  double speedBeforeB = 0;
};

// One time step: count, free flight, the sphere-sphere test, then either the walls or the
// collision response.
StepResult timeStep(SimState& s, RunMode mode, StepHooks& hooks);

} // namespace spherion
