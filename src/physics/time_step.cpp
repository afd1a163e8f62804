#include "time_step.h"

#include "impact.h"
#include "motion_setup.h"
#include "sim_state.h"
#include "wall_rule.h"

namespace spherion {

namespace {

constexpr std::array<SphereId, 2> kSphereIds{SphereId::A, SphereId::B};

// Both spheres move by a whole step, A completely before B.
void flyFreely(SimState& s)
{
  for (Sphere& sphere : s.spheres)
    sphere.position = sphere.position + sphere.velocity * s.timeStep;
}

ContactResult findCollision(const SimState& s, const StepResult& step)
{
  ContactResult contact = sweptContact(
      {{s.a().radius, step.prevA, s.a().position}, {s.b().radius, step.prevB, s.b().position}});
  if (contact.touched() && !hasLineOfCentres(contact))
    contact = ContactResult{};
  return contact;
}

// The wall rule for one sphere, then one set-up if it was reflected at all. The velocity is
// read now: B's put-back uses the one that A's set-up recomputed.
void reflectFromWalls(SimState& s, RunMode mode, StepHooks& hooks, SphereId id,
                      const PixelPoint& prev)
{
  Sphere& sphere = s.sphere(id);
  const WallResult w = applyWallRule(
      {sphere.radius, s.traceHalf, s.timeStep, prev, sphere.position, sphere.velocity});
  reflect(sphere, w);
  if (mode == RunMode::Animated)
    sphere.zWallFlag = w.reflected(Axis::Z);
  if (w.reflectedAxes) {
    setUpMotion(s, hooks.setUpObserver());
    hooks.wallRebound(s, id, w);
  }
}

// A then B. Most steps end with both spheres clear of every wall, and the rule has nothing
// to do.
void reflectBothFromWalls(SimState& s, const StepResult& step, RunMode mode, StepHooks& hooks)
{
  const auto clear = [&](const Sphere& sphere) {
    return clearOfWalls(sphere.radius, s.traceHalf, sphere.position);
  };
  if (clear(s.a()) && clear(s.b())) {
    if (mode == RunMode::Animated)
      for (Sphere& sphere : s.spheres)
        sphere.zWallFlag = false;
    return;
  }
  for (SphereId id : kSphereIds)
    reflectFromWalls(s, mode, hooks, id, id == SphereId::A ? step.prevA : step.prevB);
}

} // namespace

StepResult timeStep(SimState& s, RunMode mode, StepHooks& hooks)
{
  const bool animated = mode == RunMode::Animated;

  s.stepCount += 1;
  StepResult step{s.a().position, s.b().position, {}};
  flyFreely(s);
  if (animated)
    s.hitFlagAB = false;
  step.contact = findCollision(s, step);

  if (!step.contact.touched()) {
    reflectBothFromWalls(s, step, mode, hooks);
    hooks.afterWalls(s);
    return step;
  }

  step.speedBeforeA = s.a().speed;
  step.speedBeforeB = s.b().speed;
  hooks.beforeImpact(s, step.contact);
  resolveImpact(s, step.contact, hooks.setUpObserver());
  if (animated)
    s.hitFlagAB = true;
  s.hitCountAB += 1;
  hooks.afterImpact(s, step.contact);
  return step;
}

} // namespace spherion
