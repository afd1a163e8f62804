#pragma once

#include "sim_state.h"
#include "time_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace spherion::testing {

inline bool allFinite(const SimState& s)
{
  for (const MagVector* v :
       {&s.posA, &s.posB, &s.velA, &s.velB, &s.dirA, &s.dirB, &s.vecN, &s.vecC, &s.vecT})
    for (double x : *v)
      if (!std::isfinite(x))
        return false;
  return true;
}

struct Momentum {
  double p[4]{};
  double energy = 0; // twice the kinetic energy
  double scale = 0;  // sum of |m v|, the size rounding is measured against
};

inline Momentum momentumOf(const SimState& s)
{
  Momentum m;
  for (int k = 1; k <= 3; ++k)
    m.p[k] = s.massA * s.velA[k] + s.massB * s.velB[k];
  m.energy = s.massA * s.velA[0] * s.velA[0] + s.massB * s.velB[0] * s.velB[0];
  m.scale = s.massA * s.velA[0] + s.massB * s.velB[0];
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
    for (int k = 1; k <= 3; ++k) {
      EXPECT_LE(std::fabs(s.posA[k]), s.traceHalf - s.radiusA + maxTravelA_ + slack)
          << where << " A axis " << k;
      EXPECT_LE(std::fabs(s.posB[k]), s.traceHalf - s.radiusB + maxTravelB_ + slack)
          << where << " B axis " << k;
    }
    if (step.contact.touched()) {
      const Momentum after = momentumOf(s);
      for (int k = 1; k <= 3; ++k)
        EXPECT_NEAR(after.p[k], before_.p[k], 1e-9 * before_.scale) << where << " momentum " << k;
      EXPECT_NEAR(after.energy, before_.energy, 1e-9 * before_.energy) << where << " energy";
      for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(s.wallHitsA[k], wallA_[k]) << where;
        EXPECT_EQ(s.wallHitsB[k], wallB_[k]) << where;
      }
      ++collisions;
    } else {
      // A wall counter moves only with a reflection on its own axis: by 1, and the
      // direction component changes sign.
      for (int k = 1; k <= 3; ++k) {
        checkWall(s.wallHitsA[k] - wallA_[k], dirA_[k], s.dirA[k], where);
        checkWall(s.wallHitsB[k] - wallB_[k], dirB_[k], s.dirB[k], where);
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
    wallA_ = s.wallHitsA;
    wallB_ = s.wallHitsB;
    dirA_ = s.dirA;
    dirB_ = s.dirB;
    maxTravelA_ = std::max(maxTravelA_, s.velA[0] * s.timeStep);
    maxTravelB_ = std::max(maxTravelB_, s.velB[0] * s.timeStep);
  }

  Momentum before_;
  std::array<std::int64_t, 4> wallA_{}, wallB_{};
  MagVector dirA_{}, dirB_{};
  double maxTravelA_ = 0, maxTravelB_ = 0;
};

} // namespace spherion::testing
