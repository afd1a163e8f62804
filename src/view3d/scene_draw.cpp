#include "cs_draw.h"

#include "retained_canvas.h"
#include "scene_capture.h"
#include "sim_state.h"
#include "wireframe_renderer.h"

namespace spherion {

namespace {

struct ModelCopy {
  const std::vector<ModelPointRow>& points;
  int pointCount;
  const std::vector<ModelFaceRow>& faces;
  int faceCount;
  int colour;
};

void drawCopy(SimState& s, WireframeRenderer& renderer, RetainedCanvas& picDraw,
              const ModelCopy& copy, int clearFirst)
{
  renderer.loadModel(copy.points, copy.pointCount, copy.faces, copy.faceCount);
  renderer.WF_Draw(picDraw, clearFirst, 0, 0, s.drawHalf, s.viewZoom, s.viewPanX, s.viewPanY,
                   copy.colour);
}

void drawAxis(const SimState& s, RetainedCanvas& picDraw, const std::array<MagVector, 3>& axis,
              int colour)
{
  picDraw.drawLine(s.drawHalf + axis[1][1], s.drawHalf - axis[1][2], s.drawHalf + axis[2][1],
                   s.drawHalf - axis[2][2], colour);
}

void drawPath(const SimState& s, RetainedCanvas& picDraw, const MagVector& from,
              const MagVector& to, int colour)
{
  const auto column = [&](double x) { return s.drawHalf + s.viewPanX + x * s.viewZoom; };
  const auto row = [&](double y) { return s.drawHalf - s.viewPanY - y * s.viewZoom; };
  picDraw.drawLine(column(from[1]), row(from[2]), column(to[1]), row(to[2]), colour);
}

} // namespace

void CS_Draw(SimState& s, WireframeRenderer& renderer, RetainedCanvas& picDraw)
{
  const ModelCopy a{s.modelPointsA, s.pointCountA, s.modelFacesA, s.faceCountA,
                    scene_colour::kModelA};
  const ModelCopy b{s.modelPointsB, s.pointCountB, s.modelFacesB, s.faceCountB,
                    scene_colour::kModelB};
  // The copy whose first point lies deeper is drawn first, so the nearer one covers it.
  const bool bFirst = s.modelPointsA[1][3] > s.modelPointsB[1][3];
  drawCopy(s, renderer, picDraw, bFirst ? b : a, 1);
  drawCopy(s, renderer, picDraw, bFirst ? a : b, 0);

  drawAxis(s, picDraw, s.axisX, scene_colour::kAxisX);
  drawAxis(s, picDraw, s.axisY, scene_colour::kAxisY);
  drawAxis(s, picDraw, s.axisZ, scene_colour::kAxisZ);

  picDraw.setLineWidth(kPathLine);
  if (hasBeforeLine(s, true))
    drawPath(s, picDraw, s.pathA[2], s.pathA[1], scene_colour::kBeforeA);
  if (hasBeforeLine(s, false))
    drawPath(s, picDraw, s.pathB[2], s.pathB[1], scene_colour::kBeforeB);
  drawPath(s, picDraw, s.pathA[1], s.pathA[3], scene_colour::kAfterA);
  drawPath(s, picDraw, s.pathB[1], s.pathB[3], scene_colour::kAfterB);
  picDraw.setLineWidth(kThinLine);
  picDraw.refresh();
}

} // namespace spherion
