#include "event_log.h"

#include "sim_state.h"

namespace spherion {

namespace {

double elapsedAt(std::int64_t step, double fraction)
{
  return (static_cast<double>(step - 1) + fraction) / kStepsPerSecond;
}

Point3 components(const MagVector& v)
{
  return {v[1], v[2], v[3]};
}

void fillTotals(const SimState& s, Point3& momentum, double& energy)
{
  double squareA = 0, squareB = 0;
  for (int k = 1; k <= 3; ++k) {
    momentum[k - 1] = s.massA * s.velA[k] + s.massB * s.velB[k];
    squareA += s.velA[k] * s.velA[k];
    squareB += s.velB[k] * s.velB[k];
  }
  energy = 0.5 * s.massA * squareA + 0.5 * s.massB * squareB;
}

} // namespace

void EventLog::restart()
{
  rebounds_.clear();
  collisions_.clear();
}

void EventLog::addRebound(const SimState& s, SphereId sphere, const WallResult& wall)
{
  rebounds_.push_back(
      {elapsedAt(s.stepCount, wall.fraction), s.stepCount, sphere, wall.reflectedAxes});
}

void EventLog::startCollision(const SimState& s, const ContactResult& contact)
{
  Collision& c = collisions_.emplace_back();
  c.time = elapsedAt(s.stepCount, contact.tIn);
  c.step = s.stepCount;
  c.contactA = contact.contactA;
  c.contactB = contact.contactB;
  c.velocityBeforeA = components(s.velA);
  c.velocityBeforeB = components(s.velB);
  fillTotals(s, c.momentumBefore, c.energyBefore);
}

void EventLog::finishCollision(const SimState& s)
{
  Collision& c = collisions_.back();
  c.normal = components(s.vecN);
  c.velocityAfterA = components(s.velA);
  c.velocityAfterB = components(s.velB);
  fillTotals(s, c.momentumAfter, c.energyAfter);
}

} // namespace spherion
