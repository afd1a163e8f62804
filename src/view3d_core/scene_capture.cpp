#include "scene_capture.h"

#include "sim_state.h"
#include "time_step.h"

#include <algorithm>

namespace spherion {

namespace {

using PathTable = std::array<MagVector, 4>;

// Points 0, 2 and 3 of one sphere's path table; point 1 (the centre) is set afterwards.
void buildPath(PathTable& path, const MagVector& prev, const MagVector& pos, const MagVector& dir)
{
  path[2][0] = kPathLength;
  path[3][0] = kPathLength;

  for (std::size_t j = 1; j <= 3; ++j)
    path[0][j] = prev[j] - pos[j];
  path[0][0] = slotLength(path[0]);

  for (std::size_t j = 1; j <= 3; ++j) {
    // A sphere that stood still has no direction to have come from.
    path[2][j] = path[0][0] != 0 ? path[2][0] * path[0][j] / path[0][0] : 0;
    path[3][j] = path[3][0] * dir[j];
  }
}

void moveToCentre(PathTable& path, const MagVector& centre)
{
  for (std::size_t j = 1; j <= 3; ++j) {
    path[1][j] = centre[j];
    path[2][j] += path[1][j];
    path[3][j] += path[1][j];
  }
}

} // namespace

ImpactSpeeds captureScene(SimState& s, const StepResult& step, double surfaceHalfWidth)
{
  s.pathA[1][0] = s.velA[0];
  s.pathB[1][0] = s.velB[0];
  const ImpactSpeeds speeds{s.pathA[0][0], s.pathB[0][0], s.pathA[1][0], s.pathB[1][0]};

  s.lastMouseValid = false;
  s.viewZoom = kCaptureZoom;
  s.viewPanX = 0;
  s.viewPanY = 0;

  const double l = surfaceHalfWidth - kAxisMargin;
  s.axisX[1] = {0, -l, 0, 0};
  s.axisX[2] = {0, l, 0, 0};
  s.axisY[1] = {0, 0, l, 0};
  s.axisY[2] = {0, 0, -l, 0};
  s.axisZ[1] = {0, 0, 0, -l};
  s.axisZ[2] = {0, 0, 0, l};

  // World lengths to model units: radiusA world units are the model's radius.
  const double k = kModelFileRadius * s.modelScale / s.radiusA;
  for (std::size_t j = 1; j <= 3; ++j)
    s.modelOffsetB[j] = k * (step.contact.contactB[j - 1] - step.contact.contactA[j - 1]);

  const int rows = std::clamp(s.pointCountB, 0, kModelCapacity);
  for (std::size_t i = 1; i <= static_cast<std::size_t>(rows); ++i)
    for (std::size_t j = 1; j <= 3; ++j)
      s.modelPointsB[i][j] = s.modelPointsA[i][j] + s.modelOffsetB[j];

  buildPath(s.pathA, step.prevA, s.posA, s.dirA);
  buildPath(s.pathB, step.prevB, s.posB, s.dirB);
  moveToCentre(s.pathA, MagVector{});
  moveToCentre(s.pathB, s.modelOffsetB);
  return speeds;
}

bool hasBeforeLine(const SimState& s, bool sphereA)
{
  const double length = sphereA ? s.pathA[0][0] : s.pathB[0][0];
  return length > 0;
}

} // namespace spherion
