/*
 * Fills the log as the step hooks report: each wall rebound becomes one entry, and each collision
 * is opened from the state before the response and completed from the state after it.
 */
#include "event_log.h"

#include "sim_state.h"
#include "totals.h"

namespace spherion {

namespace {

double elapsedAt(std::int64_t step, double fraction)
{
  // Step n covers step - 1 to step; e.g. step 3 at fraction 0.5 gives 2.5 / 10 = 0.25 s.
  return (static_cast<double>(step - 1) + fraction) / kStepsPerSecond;
}

} // namespace

void EventLog::restart(const Restitution& restitution)
{
  restitution_ = restitution;
  rebounds_.clear();
  collisions_.clear();
}

void EventLog::addRebound(const SimState& s, SphereId sphere, const WallResult& wall)
{
  rebounds_.push_back({elapsedAt(s.stepCount, wall.fraction), s.stepCount, sphere,
                       wall.reflectedAxes, wall.energyLost});
}

void EventLog::startCollision(const SimState& s, const ContactResult& contact)
{
  Collision& c = collisions_.emplace_back();
  c.time = elapsedAt(s.stepCount, contact.tIn);
  c.step = s.stepCount;
  c.contactA = contact.contactA;
  c.contactB = contact.contactB;
  c.velocityBeforeA = s.a().velocity;
  c.velocityBeforeB = s.b().velocity;
  const Totals before = totalsOf(s);
  c.momentumBefore = before.momentum;
  c.energyBefore = before.energy;
}

void EventLog::finishCollision(const SimState& s)
{
  // startCollision must have run first; back() is the entry it opened.
  Collision& c = collisions_.back();
  c.normal = s.frame.n;
  c.velocityAfterA = s.a().velocity;
  c.velocityAfterB = s.b().velocity;
  const Totals after = totalsOf(s);
  c.momentumAfter = after.momentum;
  c.energyAfter = after.energy;
  const AlongLine before{dot(c.normal, c.velocityBeforeA), dot(c.normal, c.velocityBeforeB)};
  // Uses the pre-response velocities projected on the post-impact normal.
  c.energyLost = energyLostAlongLine(s.a().mass, s.b().mass, before, s.restitution.spheres);
}

} // namespace spherion
