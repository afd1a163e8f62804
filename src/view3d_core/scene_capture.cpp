#include "scene_capture.h"

#include "collision_scene.h"
#include "sim_state.h"
#include "time_step.h"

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

ImpactSpeeds captureScene(CollisionScene& scene, const SimState& s, const StepResult& step,
                          double surfaceHalfWidth)
{
  const ImpactSpeeds speeds{step.speedBeforeA, step.speedBeforeB, s.velA[0], s.velB[0]};

  scene.lastMouseValid = false;
  scene.viewZoom = kCaptureZoom;
  scene.viewPanX = 0;
  scene.viewPanY = 0;

  const double l = surfaceHalfWidth - kAxisMargin;
  scene.axisX[1] = {0, -l, 0, 0};
  scene.axisX[2] = {0, l, 0, 0};
  scene.axisY[1] = {0, 0, l, 0};
  scene.axisY[2] = {0, 0, -l, 0};
  scene.axisZ[1] = {0, 0, 0, -l};
  scene.axisZ[2] = {0, 0, 0, l};

  // World lengths to model units: radiusA world units are the model's radius.
  WireframeModel& m = scene.model;
  const double k = kModelFileRadius * m.scale / s.radiusA;
  for (std::size_t j = 1; j <= 3; ++j)
    scene.modelOffsetB[j] = k * (step.contact.contactB[j - 1] - step.contact.contactA[j - 1]);

  for (std::size_t i = 1; i <= modelRows(m.pointCountB); ++i)
    for (std::size_t j = 1; j <= 3; ++j)
      m.pointsB[i][j] = m.pointsA[i][j] + scene.modelOffsetB[j];

  buildPath(scene.pathA, step.prevA, s.posA, s.dirA);
  buildPath(scene.pathB, step.prevB, s.posB, s.dirB);
  moveToCentre(scene.pathA, MagVector{});
  moveToCentre(scene.pathB, scene.modelOffsetB);
  return speeds;
}

bool hasBeforeLine(const CollisionScene& scene, bool sphereA)
{
  const double length = sphereA ? scene.pathA[0][0] : scene.pathB[0][0];
  return length > 0;
}

} // namespace spherion
