#include "scene_capture.h"

#include "collision_scene.h"
#include "sim_state.h"
#include "time_step.h"
#include "trace_overlay.h"

namespace spherion {

namespace {

// One sphere's path, with `centre` where the scene puts its centre at the impact.
ScenePath pathOf(const PixelPoint& prev, const PixelPoint& pos, const Vec3& dir, const Vec3& centre)
{
  ScenePath path;
  path.back = prev - pos;
  path.backLength = length(path.back);
  // A sphere that stood still has no direction to have come from.
  const Vec3 before = path.backLength != 0 ? path.back * kPathLength / path.backLength : Vec3{};
  const Vec3 after = dir * kPathLength;
  path.centre = centre;
  path.beforeEnd = before + centre;
  path.afterEnd = after + centre;
  return path;
}

} // namespace

ImpactSpeeds captureScene(CollisionScene& scene, const SimState& s, const StepResult& step,
                          double surfaceHalfWidth)
{
  const ImpactSpeeds speeds{step.speedBeforeA, step.speedBeforeB, s.a().speed, s.b().speed};

  scene.lastMouseValid = false;
  scene.viewZoom = kCaptureZoom;
  scene.viewPanX = 0;
  scene.viewPanY = 0;

  const double l = surfaceHalfWidth - kAxisMargin;
  scene.axisX = {{-l, 0, 0}, {l, 0, 0}};
  scene.axisY = {{0, l, 0}, {0, -l, 0}};
  scene.axisZ = {{0, 0, -l}, {0, 0, l}};

  // World lengths to model units: A's radius in world units is the model's radius.
  WireframeModel& m = scene.model;
  const double k = kModelFileRadius * m.scale / s.a().radius;
  scene.contactFromA = step.contact.contactB - step.contact.contactA;
  scene.modelOffsetB = scene.contactFromA * k;

  for (std::size_t i = 1; i <= modelRows(m.pointCountB); ++i)
    setPoint(m.pointsB[i], pointOf(m.pointsA[i]) + scene.modelOffsetB);

  scene.pathA = pathOf(step.prevA, s.a().position, s.a().direction, Vec3{});
  scene.pathB = pathOf(step.prevB, s.b().position, s.b().direction, scene.modelOffsetB);

  // The trace picture's velocity scale, its longest arrow made as long as a path line.
  const double arrowScaleHere =
      arrowScale(s, TraceArrows::Velocity) * kPathLength / (kArrowReach * s.traceHalf);
  scene.pathA.velocityEnd = scene.pathA.centre + s.a().velocity * arrowScaleHere;
  scene.pathB.velocityEnd = scene.pathB.centre + s.b().velocity * arrowScaleHere;
  return speeds;
}

bool hasBeforeLine(const CollisionScene& scene, bool sphereA)
{
  return (sphereA ? scene.pathA : scene.pathB).backLength > 0;
}

} // namespace spherion
