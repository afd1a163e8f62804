#include "sim_state.h"

#include "surface_layout.h"

#include <cmath>

namespace spherion {

double slotLength(const MagVector& v)
{
  return std::sqrt((v[1] * v[1] + v[2] * v[2]) + v[3] * v[3]);
}

SimState::SimState() : SimState(ModelTables::Allocated) {}

SimState::SimState(ModelTables tables)
{
  if (tables == ModelTables::None)
    return;
  modelPointsA.resize(kModelCapacity + 1);
  modelPointsB.resize(kModelCapacity + 1);
  modelFacesA.resize(kModelCapacity + 1);
  modelFacesB.resize(kModelCapacity + 1);
}

void applyStartupConstants(SimState& s)
{
  s.PI = 4 * std::atan(1.0);
  s.timeStep = 0.3;
  s.radiusA = 10;
  s.radiusB = 10;
  s.traceHalf = layout::kTraceHalf;
  s.depthOrigin = s.traceHalf * -3;
  s.depthSpan = s.traceHalf * 4;
  s.posA[1] = 0;
  s.posA[2] = s.traceHalf / 2;
  s.posA[3] = 0;
  s.posB[1] = 0;
  s.posB[2] = s.traceHalf * -0.5;
  s.posB[3] = 0;
}

namespace {

// The nine vectors of the snapshot, live and saved, in the order they are copied.
template <typename State, typename Fn>
void forEachSnapshotPair(State& s, Fn&& copy)
{
  copy(s.velA[0], s.savedVelA[0]);
  copy(s.velB[0], s.savedVelB[0]);
  for (int k = 1; k <= 3; ++k) {
    copy(s.velA[k], s.savedVelA[k]);
    copy(s.velB[k], s.savedVelB[k]);
    copy(s.dirA[k], s.savedDirA[k]);
    copy(s.dirB[k], s.savedDirB[k]);
    copy(s.posA[k], s.savedPosA[k]);
    copy(s.posB[k], s.savedPosB[k]);
    copy(s.vecN[k], s.savedVecN[k]);
    copy(s.vecC[k], s.savedVecC[k]);
    copy(s.vecT[k], s.savedVecT[k]);
  }
}

} // namespace

void takeSnapshot(SimState& s)
{
  forEachSnapshotPair(s, [](double live, double& saved) { saved = live; });
}

void restoreSnapshot(SimState& s)
{
  forEachSnapshotPair(s, [](double& live, double saved) { live = saved; });
}

void resetCounters(SimState& s)
{
  s.stepCount = 0;
  s.hitCountAB = 0;
  for (int k = 1; k <= 3; ++k) {
    s.wallHitsA[k] = 0;
    s.wallHitsB[k] = 0;
  }
}

} // namespace spherion
