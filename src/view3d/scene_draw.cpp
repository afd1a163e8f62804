/*
 * Paints the collision scene onto the retained canvas in layers: the two model copies through the
 * wireframe renderer, then the axes, the path lines and, when asked, the velocity arrows. Only the
 * first copy clears the canvas, so each later layer covers the earlier ones. Copies and paths
 * share one mapping from model units to pixels, while axes ignore zoom and pan.
 */
#include "scene_draw.h"

#include "collision_scene.h"
#include "retained_canvas.h"
#include "scene_capture.h"
#include "trace_overlay.h"
#include "wireframe_renderer.h"

namespace spherion {

namespace {

// Borrows one copy's tables and counts from the scene's model by reference, so it must not outlive
// the scene.
struct ModelCopy {
  const std::vector<ModelPointRow>& points;
  int pointCount;
  const std::vector<ModelFaceRow>& faces;
  int faceCount;
  PaletteColour colour;
};

void drawCopy(const CollisionScene& scene, WireframeRenderer& renderer, RetainedCanvas& picDraw,
              const ModelCopy& copy, CanvasStart start)
{
  renderer.loadModel(copy.points, copy.pointCount, copy.faces, copy.faceCount);
  renderer.drawWireframe(picDraw, start, FaceSelection::FacingViewer,
                         {scene.drawHalf, scene.viewZoom, scene.viewPanX, scene.viewPanY},
                         copy.colour);
}

void drawAxis(const CollisionScene& scene, RetainedCanvas& picDraw, const AxisLine& axis,
              PaletteColour colour)
{
  const double c = scene.drawHalf;
  // The axis is drawn in pixels about the centre with y turned downward: an end at (30, 20) with
  // drawHalf 200 lands at column 230, row 180.
  picDraw.drawLine(c + axis.from.x, c - axis.from.y, c + axis.to.x, c - axis.to.y, colour);
}

SurfacePoint onCanvas(const CollisionScene& scene, const Vec3& p)
{
  // Same mapping as the renderer's placement: with drawHalf 200, zoom 2 and pan (10, 10), the
  // point (5, 5) lands at column 200 + 10 + 10 = 220, row 200 - 10 - 10 = 180.
  return {scene.drawHalf + scene.viewPanX + p.x * scene.viewZoom,
          scene.drawHalf - scene.viewPanY - p.y * scene.viewZoom};
}

void drawPath(const CollisionScene& scene, RetainedCanvas& picDraw, const Vec3& from,
              const Vec3& to, PaletteColour colour)
{
  const SurfacePoint a = onCanvas(scene, from), b = onCanvas(scene, to);
  picDraw.drawLine(a.x, a.y, b.x, b.y, colour);
}

// With the trace picture's barbs.
void drawArrow(const CollisionScene& scene, RetainedCanvas& picDraw, const ScenePath& path,
               PaletteColour colour)
{
  const SurfacePoint tail = onCanvas(scene, path.centre), tip = onCanvas(scene, path.velocityEnd);
  picDraw.drawLine(tail.x, tail.y, tip.x, tip.y, colour);
  for (const SurfacePoint& barb : arrowBarbs(tail, tip))
    picDraw.drawLine(barb.x, barb.y, tip.x, tip.y, colour);
}

} // namespace

void drawCollisionScene(const CollisionScene& scene, WireframeRenderer& renderer,
                        RetainedCanvas& picDraw)
{
  const WireframeModel& m = scene.model;
  const ModelCopy a{m.pointsA, m.pointCountA, m.facesA, m.faceCountA, scene_colour::kModelA};
  const ModelCopy b{m.pointsB, m.pointCountB, m.facesB, m.faceCountB, scene_colour::kModelB};
  // The copy whose first point lies deeper is drawn first, so the nearer one covers it.
  const bool bFirst = m.pointsA[1][3] > m.pointsB[1][3];
  drawCopy(scene, renderer, picDraw, bFirst ? b : a, CanvasStart::Cleared);
  drawCopy(scene, renderer, picDraw, bFirst ? a : b, CanvasStart::Kept);

  drawAxis(scene, picDraw, scene.axisX, scene_colour::kAxisX);
  drawAxis(scene, picDraw, scene.axisY, scene_colour::kAxisY);
  drawAxis(scene, picDraw, scene.axisZ, scene_colour::kAxisZ);

  // Paths and arrows are two pixels wide; the width goes back to one at the end so that the next
  // scene's model outlines and axes, which take the canvas width, start thin.
  picDraw.setLineWidth(kPathLine);
  // True asks about A's path and false about B's; the after lines are drawn for both spheres in
  // every case.
  if (hasBeforeLine(scene, true))
    drawPath(scene, picDraw, scene.pathA.beforeEnd, scene.pathA.centre, scene_colour::kBeforeA);
  if (hasBeforeLine(scene, false))
    drawPath(scene, picDraw, scene.pathB.beforeEnd, scene.pathB.centre, scene_colour::kBeforeB);
  drawPath(scene, picDraw, scene.pathA.centre, scene.pathA.afterEnd, scene_colour::kAfterA);
  drawPath(scene, picDraw, scene.pathB.centre, scene.pathB.afterEnd, scene_colour::kAfterB);
  if (scene.showVelocity) {
    drawArrow(scene, picDraw, scene.pathA, scene_colour::kVelocityA);
    drawArrow(scene, picDraw, scene.pathB, scene_colour::kVelocityB);
  }
  picDraw.setLineWidth(kThinLine);
  picDraw.refresh();
}

} // namespace spherion
