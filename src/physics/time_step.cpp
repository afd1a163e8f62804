#include "time_step.h"

#include "impact.h"
#include "motion_setup.h"
#include "pair_separation.h"
#include "sim_state.h"
#include "wall_rule.h"

namespace spherion {

namespace {

constexpr std::array<SphereId, 2> kSphereIds{SphereId::A, SphereId::B};

void fly(Sphere& sphere, double timeStep)
{
  sphere.position = sphere.position + sphere.velocity * timeStep;
}

// Both spheres move by a whole step, A completely before B. The step goes in as a value: read
// from the state inside a loop, it was read again after every store to a position.
void flyFreely(SimState& s)
{
  fly(s.a(), s.timeStep);
  fly(s.b(), s.timeStep);
}

ContactResult findCollision(const SimState& s, const PixelPoint& prevA, const PixelPoint& prevB)
{
  const SweptPair paths{{s.a().radius, prevA, s.a().position},
                        {s.b().radius, prevB, s.b().position}};
  ContactResult contact = sweptContact(paths);
  const bool inelastic = s.restitution.spheres != 1;
  // Spheres moving on together, touching, can overlap when the wall turns the one in front and
  // takes it back to where it reached the wall while the other goes its whole step. Elastic
  // spheres never move on together.
  if (inelastic && !contact.touched())
    contact = overlapAtStart(paths);
  if (contact.touched() &&
      (!hasLineOfCentres(contact) || (inelastic && !closesAlongLine(s, contact))))
    contact = ContactResult{};
  return contact;
}

// The step as far as the sphere-sphere test takes it, the contact made in the result itself:
// it is large, and copying it there in every step showed in a batch run's time. A return of
// its own, because a named result initialised the same way was first cleared whole.
StepResult sweptStep(const SimState& s, const PixelPoint& prevA, const PixelPoint& prevB)
{
  return {prevA, prevB, findCollision(s, prevA, prevB)};
}

// The wall rule for one sphere, then one set-up if it was reflected at all. The velocity is
// read now: B's put-back uses the one that A's set-up recomputed.
void reflectFromWalls(SimState& s, RunMode mode, StepHooks& hooks, SphereId id,
                      const PixelPoint& prev)
{
  Sphere& sphere = s.sphere(id);
  const WallResult w = applyWallRule({sphere.radius, s.traceHalf, s.timeStep, prev, sphere.position,
                                      sphere.velocity, s.restitution.walls, sphere.mass});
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
void reflectBothFromWalls(SimState& s, const PixelPoint& prevA, const PixelPoint& prevB,
                          RunMode mode, StepHooks& hooks)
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
    reflectFromWalls(s, mode, hooks, id, id == SphereId::A ? prevA : prevB);
}

} // namespace

StepResult timeStep(SimState& s, RunMode mode, StepHooks& hooks)
{
  const bool animated = mode == RunMode::Animated;

  s.stepCount += 1;
  const PixelPoint prevA = s.a().position;
  const PixelPoint prevB = s.b().position;
  flyFreely(s);
  if (animated)
    s.hitFlagAB = false;
  StepResult step = sweptStep(s, prevA, prevB);
  const ContactResult& contact = step.contact;

  if (!contact.touched()) {
    reflectBothFromWalls(s, prevA, prevB, mode, hooks);
    // Elastic spheres never move on together, so they never end a step overlapping.
    if (s.restitution.spheres != 1)
      separateOverlap(s);
    hooks.afterWalls(s);
    return step;
  }

  step.speedBeforeA = s.a().speed;
  step.speedBeforeB = s.b().speed;
  hooks.beforeImpact(s, contact);
  resolveImpact(s, contact, hooks.setUpObserver());
  if (animated)
    s.hitFlagAB = true;
  s.hitCountAB += 1;
  hooks.afterImpact(s, contact);
  return step;
}

} // namespace spherion
