#include "time_step.h"

#include "impact.h"
#include "motion_setup.h"
#include "sim_state.h"
#include "wall_rule.h"

namespace spherion {

namespace {

// Both spheres move by a whole step, A completely before B.
void flyFreely(SimState& s)
{
  for (int k = 1; k <= 3; ++k)
    s.posA[k] = s.posA[k] + s.velA[k] * s.timeStep;
  for (int k = 1; k <= 3; ++k)
    s.posB[k] = s.posB[k] + s.velB[k] * s.timeStep;
}

ContactResult findCollision(const SimState& s, const MagVector& prevA, const MagVector& prevB)
{
  ContactResult contact = sweptContact(s.radiusA, s.radiusB, prevA, s.posA, prevB, s.posB);
  if (contact.touched() && !hasLineOfCentres(contact))
    contact = ContactResult{};
  return contact;
}

// The wall rule for one sphere, then one set-up if it was reflected at all.
void reflectFromWalls(SimState& s, RunMode mode, StepHooks& hooks, SphereId id, const WallInput& in,
                      const WallSphere& sphere, bool& zWallFlag)
{
  const WallResult w = applyWallRule(in, sphere);
  if (mode == RunMode::Animated)
    zWallFlag = w.reflected(3);
  if (w.reflectedAxes) {
    setUpMotion(s, hooks.setUpObserver());
    hooks.wallRebound(s, id, w);
  }
}

// A then B; B's put-back uses the velocity that A's set-up recomputed. Most steps end with
// both spheres clear of every wall, and the rule has nothing to do.
void reflectBothFromWalls(SimState& s, const MagVector& prevA, const MagVector& prevB, RunMode mode,
                          StepHooks& hooks)
{
  const WallInput inA{s.radiusA, s.traceHalf, s.timeStep, prevA, s.velA};
  const WallInput inB{s.radiusB, s.traceHalf, s.timeStep, prevB, s.velB};
  if (clearOfWalls(inA, s.posA) && clearOfWalls(inB, s.posB)) {
    if (mode == RunMode::Animated)
      s.zWallFlagA = s.zWallFlagB = false;
    return;
  }
  reflectFromWalls(s, mode, hooks, SphereId::A, inA, {s.posA, s.dirA, s.wallHitsA}, s.zWallFlagA);
  reflectFromWalls(s, mode, hooks, SphereId::B, inB, {s.posB, s.dirB, s.wallHitsB}, s.zWallFlagB);
}

} // namespace

StepResult timeStep(SimState& s, RunMode mode, StepHooks& hooks)
{
  const bool animated = mode == RunMode::Animated;

  s.stepCount += 1;
  const MagVector prevA = s.posA;
  const MagVector prevB = s.posB;
  flyFreely(s);
  if (animated)
    s.hitFlagAB = false;
  const ContactResult contact = findCollision(s, prevA, prevB);

  if (!contact.touched()) {
    reflectBothFromWalls(s, prevA, prevB, mode, hooks);
    hooks.afterWalls(s);
    return {prevA, prevB, contact};
  }

  const StepResult step{prevA, prevB, contact, s.velA[0], s.velB[0]};
  hooks.beforeImpact(s, contact);
  resolveImpact(s, contact, hooks.setUpObserver());
  if (animated)
    s.hitFlagAB = true;
  s.hitCountAB += 1;
  hooks.afterImpact(s, contact);
  return step;
}

} // namespace spherion
