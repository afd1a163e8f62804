#include "time_step.h"

#include "axis_exchange.h"
#include "dv_set.h"
#include "sim_state.h"

#include <cmath>

namespace spherion {

WallResult applyWallRule(double r, double traceHalf, double timeStep, const MagVector& p,
                         MagVector& q, const MagVector& velocity, MagVector& direction,
                         std::array<std::int64_t, 4>& counters)
{
  const double lower = r - traceHalf;
  const double upper = traceHalf - r;

  // An axis is reached only when the step moves the sphere toward that wall; from inside
  // the box that is always so, and the fraction lies in 0 to 1. Only a sphere that a
  // collision left beyond a plane can do otherwise. Standing still along that axis (0 / 0)
  // or already heading back in, it is not reached. Still moving out, it reached the wall
  // before the step began: fraction 0, so it turns at once instead of being carried
  // further out.
  std::array<double, 4> f{};
  std::array<bool, 4> reached{};
  bool any = false;
  for (int k = 1; k <= 3; ++k) {
    const double d = q[k] - p[k];
    if (q[k] <= lower && d < 0) {
      f[k] = p[k] <= lower ? 0.0 : std::fabs(p[k] - lower) / std::fabs(d);
    } else if (q[k] >= upper && d > 0) {
      f[k] = p[k] >= upper ? 0.0 : std::fabs(p[k] - upper) / std::fabs(d);
    } else {
      continue;
    }
    reached[k] = true;
    any = true;
  }

  WallResult result;
  if (!any)
    return result;

  double fmin = 0;
  bool first = true;
  for (int k = 1; k <= 3; ++k) {
    if (reached[k] && (first || f[k] < fmin)) {
      fmin = f[k];
      first = false;
    }
  }
  // Every axis reached at the smallest fraction (a corner) is reflected and counted.
  for (int k = 1; k <= 3; ++k) {
    if (reached[k] && f[k] == fmin) {
      direction[k] = -direction[k];
      counters[k] += 1;
      result.reflectedAxes |= 1u << (k - 1);
    }
  }
  // Back to where the wall was reached, with the velocity from before the reflection.
  for (int k = 1; k <= 3; ++k)
    q[k] = p[k] + velocity[k] * timeStep * fmin;
  result.fraction = fmin;
  return result;
}

namespace {

// The frame of the impact: vecN from B's centre to A's, vecC the normal turned by a right
// angle in the plane of vecN and the y axis, vecT = vecN x vecC (in the x-z plane).
void buildFrame(SimState& s)
{
  MagVector& N = s.vecN;
  MagVector& C = s.vecC;
  MagVector& T = s.vecT;
  for (int k = 1; k <= 3; ++k)
    N[k] = s.posA[k] - s.posB[k];
  N[0] = slotLength(N);
  for (int k = 1; k <= 3; ++k)
    N[k] = N[k] / N[0];
  N[0] = slotLength(N);

  // Turn N about y into the x-y plane, by a right angle about z, and back about y.
  const double g = N[1] != 0 ? std::atan(N[3] / N[1]) : s.PI / 2;
  C[1] = N[3] * std::sin(g) + N[1] * std::cos(g);
  C[2] = N[2];
  C[3] = N[3] * std::cos(g) - N[1] * std::sin(g);

  const double half = s.PI / 2;
  T[1] = C[1] * std::cos(half) - C[2] * std::sin(half);
  T[2] = C[1] * std::sin(half) + C[2] * std::cos(half);
  T[3] = C[3];

  C[1] = T[3] * std::sin(-g) + T[1] * std::cos(-g);
  C[2] = T[2];
  C[3] = T[3] * std::cos(-g) - T[1] * std::sin(-g);
  C[0] = slotLength(C);

  T[1] = N[2] * C[3] - N[3] * C[2];
  T[2] = N[3] * C[1] - N[1] * C[3];
  T[3] = N[1] * C[2] - N[2] * C[1];
  T[0] = slotLength(T);
}

double project(const MagVector& axis, const MagVector& v)
{
  double sum = 0;
  for (int k = 1; k <= 3; ++k)
    sum += axis[k] * v[k];
  return sum;
}

// At coordinates so large that the radii are lost to rounding (a centre near 1e18), the
// two contact points can coincide: there is no line of centres to collide along, and the
// step goes on as one without contact rather than divide 0 by 0.
bool hasLineOfCentres(const ContactResult& c)
{
  return c.contactA != c.contactB;
}

} // namespace

void resolveImpact(SimState& s, const ContactResult& contact, ConfigObserver* observer)
{
  for (int k = 1; k <= 3; ++k) {
    s.posA[k] = contact.contactA[k - 1];
    s.posB[k] = contact.contactB[k - 1];
  }
  buildFrame(s);

  const MagVector* frame[] = {nullptr, &s.vecN, &s.vecC, &s.vecT};
  MagVector uA{}, uB{};
  for (int j = 1; j <= 3; ++j) {
    uA[j] = project(*frame[j], s.velA);
    uB[j] = project(*frame[j], s.velB);
  }
  for (int j = 1; j <= 3; ++j)
    exchangeAlongAxis(s.massA, s.massB, uA[j], uB[j],
                      j == 1 ? FrameAxis::Normal : FrameAxis::Tangential);

  for (int k = 1; k <= 3; ++k) {
    s.velA[k] = (uA[1] * s.vecN[k] + uA[2] * s.vecC[k]) + uA[3] * s.vecT[k];
    s.velB[k] = (uB[1] * s.vecN[k] + uB[2] * s.vecC[k]) + uB[3] * s.vecT[k];
  }
  s.velA[0] = slotLength(s.velA);
  s.velB[0] = slotLength(s.velB);

  for (int k = 1; k <= 3; ++k) {
    s.dirA[k] = s.velA[k];
    s.dirB[k] = s.velB[k];
  }
  DV_set(s, observer);
}

StepResult timeStep(SimState& s, RunMode mode, StepHooks& hooks)
{
  const bool animated = mode == RunMode::Animated;
  StepResult step;

  // Count.
  s.stepCount += 1;

  // Free flight, A completely before B.
  for (int k = 1; k <= 3; ++k) {
    step.prevA[k] = s.posA[k];
    s.posA[k] = s.posA[k] + s.velA[k] * s.timeStep;
  }
  for (int k = 1; k <= 3; ++k) {
    step.prevB[k] = s.posB[k];
    s.posB[k] = s.posB[k] + s.velB[k] * s.timeStep;
  }

  if (animated)
    s.hitFlagAB = false;

  // Sphere-sphere test.
  step.contact = Col_judge(s.radiusA, s.radiusB, step.prevA, s.posA, step.prevB, s.posB);
  if (step.contact.touched() && !hasLineOfCentres(step.contact))
    step.contact = ContactResult{};

  if (!step.contact.touched()) {
    // Walls, A then B, each followed by one set-up if it was reflected at all; B's
    // put-back uses the velocity that A's set-up recomputed.
    auto walls = [&](double r, const MagVector& prev, MagVector& pos, const MagVector& vel,
                     MagVector& dir, std::array<std::int64_t, 4>& counters, bool& zWallFlag) {
      if (animated)
        zWallFlag = false;
      const WallResult w = applyWallRule(r, s.traceHalf, s.timeStep, prev, pos, vel, dir, counters);
      if (animated && w.reflected(3))
        zWallFlag = true;
      if (w.reflectedAxes)
        DV_set(s, hooks.configObserver());
    };
    walls(s.radiusA, step.prevA, s.posA, s.velA, s.dirA, s.wallHitsA, s.zWallFlagA);
    walls(s.radiusB, step.prevB, s.posB, s.velB, s.dirB, s.wallHitsB, s.zWallFlagB);

    hooks.afterWalls(s);
    return step;
  }

  // Collision response.
  if (animated)
    hooks.beforeImpact(s);
  resolveImpact(s, step.contact, hooks.configObserver());

  if (animated)
    s.hitFlagAB = true;
  s.hitCountAB += 1;
  hooks.afterImpact(s, step.contact);
  return step;
}

} // namespace spherion
