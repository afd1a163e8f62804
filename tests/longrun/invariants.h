#pragma once

#include "sim_state.h"
#include "time_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace spherion::testing {

inline bool allFinite(const SimState& s)
{
  const CollisionFrame& f = s.frame;
  std::vector<double> all{f.lengthN, f.lengthC, f.lengthT};
  for (const Sphere& sphere : s.spheres)
    all.insert(all.end(), {sphere.speed, sphere.directionLength});
  for (const Vec3* v : {&s.a().position, &s.b().position, &s.a().velocity, &s.b().velocity,
                        &s.a().direction, &s.b().direction, &f.n, &f.c, &f.t})
    all.insert(all.end(), {v->x, v->y, v->z});
  for (double x : all)
    if (!std::isfinite(x))
      return false;
  return true;
}

struct Momentum {
  Vec3 p{};
  double energy = 0; // twice the kinetic energy
  double scale = 0;  // sum of |m v|, the size rounding is measured against
};

inline Momentum momentumOf(const SimState& s)
{
  Momentum m;
  for (Axis k : kAxes)
    m.p[k] = s.a().mass * s.a().velocity[k] + s.b().mass * s.b().velocity[k];
  m.energy = s.a().mass * s.a().speed * s.a().speed + s.b().mass * s.b().speed * s.b().speed;
  m.scale = s.a().mass * s.a().speed + s.b().mass * s.b().speed;
  return m;
}

// Names a step in a failure message; streamed only when an expectation fails.
struct Where {
  long run, step;
  friend std::ostream& operator<<(std::ostream& out, const Where& w)
  {
    return out << "run " << w.run << " step " << w.step;
  }
};

// Checks one step's invariants; `maxTravel` is the farthest either sphere has moved in one
// step so far, which bounds how far a contact can leave a sphere beyond a wall plane.
class StepChecker {
public:
  explicit StepChecker(const SimState& s) { remember(s); }

  void check(const SimState& s, const StepResult& step, long run, long stepNumber)
  {
    const Where where{run, stepNumber};
    ASSERT_TRUE(allFinite(s)) << where;
    const double slack = 1e-9 * s.traceHalf;
    for (Axis k : kAxes) {
      EXPECT_LE(std::fabs(s.a().position[k]), s.traceHalf - s.a().radius + maxTravelA_ + slack)
          << where << " A axis " << axisLetter(k);
      EXPECT_LE(std::fabs(s.b().position[k]), s.traceHalf - s.b().radius + maxTravelB_ + slack)
          << where << " B axis " << axisLetter(k);
    }
    if (step.contact.touched()) {
      const Momentum after = momentumOf(s);
      for (Axis k : kAxes)
        EXPECT_NEAR(after.p[k], before_.p[k], 1e-9 * before_.scale)
            << where << " momentum " << axisLetter(k);
      EXPECT_NEAR(after.energy, before_.energy, 1e-9 * before_.energy) << where << " energy";
      for (Axis k : kAxes) {
        EXPECT_EQ(s.a().wallHits[k], wallA_[k]) << where;
        EXPECT_EQ(s.b().wallHits[k], wallB_[k]) << where;
      }
      ++collisions;
    } else {
      // A wall counter moves only with a reflection on its own axis: by 1, and the
      // direction component changes sign.
      for (Axis k : kAxes) {
        checkWall(s.a().wallHits[k] - wallA_[k], dirA_[k], s.a().direction[k], where);
        checkWall(s.b().wallHits[k] - wallB_[k], dirB_[k], s.b().direction[k], where);
      }
    }
    remember(s);
  }

  int collisions = 0;

private:
  static void checkWall(std::int64_t added, double dirBefore, double dirAfter, const Where& where)
  {
    EXPECT_TRUE(added == 0 || added == 1) << where;
    if (added == 1) {
      EXPECT_TRUE(dirBefore == 0 || std::signbit(dirBefore) != std::signbit(dirAfter)) << where;
    }
  }

  void remember(const SimState& s)
  {
    before_ = momentumOf(s);
    wallA_ = s.a().wallHits;
    wallB_ = s.b().wallHits;
    dirA_ = s.a().direction;
    dirB_ = s.b().direction;
    maxTravelA_ = std::max(maxTravelA_, s.a().speed * s.timeStep);
    maxTravelB_ = std::max(maxTravelB_, s.b().speed * s.timeStep);
  }

  Momentum before_;
  WallCounts wallA_{}, wallB_{};
  Vec3 dirA_{}, dirB_{};
  double maxTravelA_ = 0, maxTravelB_ = 0;
};

} // namespace spherion::testing
