#pragma once

#include "time_step.h"

namespace spherion {

// A run's own hooks passed on unchanged, with `onStepEnd` called once with the state at the
// end of every step: after the walls, or after the impact in a step that ends at a collision.
// Records that follow a run (keyframes, histories) take their samples through it.
template <typename OnStepEnd>
class StepEndHooks : public StepHooks {
public:
  StepEndHooks(StepHooks& run, OnStepEnd onStepEnd) : run_(run), onStepEnd_(onStepEnd) {}

  SetUpObserver* setUpObserver() override { return run_.setUpObserver(); }
  void afterWalls(const SimState& s) override
  {
    run_.afterWalls(s);
    onStepEnd_(s);
  }
  void wallRebound(const SimState& s, SphereId sphere, const WallResult& wall) override
  {
    run_.wallRebound(s, sphere, wall);
  }
  void beforeImpact(const SimState& s, const ContactResult& contact) override
  {
    run_.beforeImpact(s, contact);
  }
  void afterImpact(const SimState& s, const ContactResult& contact) override
  {
    run_.afterImpact(s, contact);
    onStepEnd_(s);
  }

private:
  StepHooks& run_;
  OnStepEnd onStepEnd_;
};

} // namespace spherion
