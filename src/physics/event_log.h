#pragma once

#include "restitution.h"
#include "time_step.h"
#include "vec3.h"

#include <cstdint>
#include <vector>

namespace spherion {

struct SimState;

// The run's clock, as the status window counts elapsed time: ten steps a second.
inline constexpr double kStepsPerSecond = 10;

// One sphere reflected from one wall, or from two or three at once at a corner.
struct WallRebound {
  double time = 0; // seconds from the run's start to the moment within the step it reached them
  std::int64_t step = 0;
  SphereId sphere = SphereId::A;
  unsigned axes = 0;     // axisBit of each, as the wall rule reports them
  double energyLost = 0; // to walls with restitution below 1
  bool reflected(Axis axis) const { return axes & axisBit(axis); }
};

// One sphere-sphere collision. Velocities are speed times direction as the run keeps them;
// momentum and kinetic energy are the totals of both spheres with the run's masses.
struct Collision {
  double time = 0; // seconds from the run's start to the moment of touch
  std::int64_t step = 0;
  PixelPoint contactA{}, contactB{}; // the centres at the touch
  Vec3 normal{};                     // unit vector from B's centre to A's
  Vec3 velocityBeforeA{}, velocityBeforeB{};
  Vec3 velocityAfterA{}, velocityAfterB{};
  Vec3 momentumBefore{}, momentumAfter{};
  double energyBefore = 0, energyAfter = 0;
  // 1/2 mu (1 - e^2) v_n^2 of the closing speed v_n along the normal: exact where the
  // difference of the totals before and after would lose digits to cancellation.
  double energyLost = 0;
};

// What happened in a run: every wall rebound and every sphere-sphere collision, each list in
// the order of the run. A step has either rebounds or one collision, never both.
class EventLog {
public:
  // The run's restitution decides whether the log has energy lost to tell.
  void restart(const Restitution& restitution = {});

  void addRebound(const SimState& s, SphereId sphere, const WallResult& wall);
  // A collision is taken in two halves, around the response.
  void startCollision(const SimState& s, const ContactResult& contact);
  void finishCollision(const SimState& s);

  const std::vector<WallRebound>& rebounds() const { return rebounds_; }
  const std::vector<Collision>& collisions() const { return collisions_; }
  const Restitution& restitution() const { return restitution_; }

private:
  Restitution restitution_;
  std::vector<WallRebound> rebounds_;
  std::vector<Collision> collisions_;
};

// A run's own hooks with a log fed beside them: every hook is passed on to them unchanged.
class LoggedHooks final : public StepHooks {
public:
  LoggedHooks(EventLog& log, StepHooks& run) : log_(log), run_(run) {}

  SetUpObserver* setUpObserver() override { return run_.setUpObserver(); }
  void afterWalls(const SimState& s) override { run_.afterWalls(s); }
  void wallRebound(const SimState& s, SphereId sphere, const WallResult& wall) override
  {
    log_.addRebound(s, sphere, wall);
    run_.wallRebound(s, sphere, wall);
  }
  void beforeImpact(const SimState& s, const ContactResult& contact) override
  {
    log_.startCollision(s, contact);
    run_.beforeImpact(s, contact);
  }
  void afterImpact(const SimState& s, const ContactResult& contact) override
  {
    log_.finishCollision(s);
    run_.afterImpact(s, contact);
  }

private:
  EventLog& log_;
  StepHooks& run_;
};

} // namespace spherion
