/*
 * Turns a loaded model copy into clipped 2-D line segments and hands them to the canvas in one
 * batch. The tables and line buffer come into being together on first use, through ensureTables,
 * which both loadModel and drawWireframe call. Each face's vertices are joined in a closed loop
 * using their x and y only, with z dropped.
 */
#include "wireframe_renderer.h"

#include "retained_canvas.h"
#include "segment_clip.h"

#include <algorithm>

namespace spherion {

namespace {

constexpr std::size_t kMaxFaceVertices = 4;

} // namespace

WireframeRenderer::WireframeRenderer() = default;

WireframeTables& WireframeRenderer::ensureTables()
{
  if (!tables_) {
    tables_ = std::make_unique<WireframeTables>();
    // Room for four edges per face at full capacity, sized once so that drawing writes into it
    // without growing it.
    lines_.resize(kMaxFaceVertices * kModelCapacity);
  }
  return *tables_;
}

void WireframeRenderer::loadModel(const std::vector<ModelPointRow>& points, int pointCount,
                                  const std::vector<ModelFaceRow>& faces, int faceCount)
{
  spherion::loadModel(ensureTables(), points, pointCount, faces, faceCount);
}

void WireframeRenderer::drawWireframe(RetainedCanvas& picDraw, CanvasStart start,
                                      FaceSelection faces, const WireframePlacement& placement,
                                      PaletteColour colour)
{
  if (start == CanvasStart::Cleared)
    picDraw.clear();
  WireframeTables& tables = ensureTables();
  classifyFaces(tables);

  const ClipBox box{picDraw.clipLeft(), picDraw.clipTop(), picDraw.clipRight(),
                    picDraw.clipBottom()};
  const WireframePlacement& p = placement;
  const auto column = [&](double x) { return p.centre + p.panX + x * p.zoom; };
  const auto row = [&](double y) { return p.centre - p.panY - y * p.zoom; };

  int count = 0;
  // Clamped so that a count above capacity reads no rows past it and a negative one draws nothing.
  const int faceCount = std::clamp(tables.wfFaceCount, 0, kModelCapacity);
  const bool facingOnly = faces == FaceSelection::FacingViewer;
  std::array<std::size_t, kMaxFaceVertices> rows{};
  for (int i = 1; i <= faceCount; ++i) {
    if (facingOnly && tables.wfFaces[static_cast<std::size_t>(i)][6] != 0)
      continue;
    const int n = faceVertexRows(tables, i, rows);
    for (int j = 0; j < n; ++j) {
      const ModelPointRow& from = tables.wfPoints[rows[static_cast<std::size_t>(j)]];
      // The (j + 1) % n closes the outline: a quad's edges run 0-1, 1-2, 2-3 and 3-0.
      const ModelPointRow& to = tables.wfPoints[rows[static_cast<std::size_t>((j + 1) % n)]];
      Segment s{column(from[1]), row(from[2]), column(to[1]), row(to[2])};
      if (clipSegment(s, box))
        lines_[static_cast<std::size_t>(count++)] = QLineF(s.x1, s.y1, s.x2, s.y2);
    }
  }
  picDraw.drawLines(lines_.data(), count, colour);
  picDraw.refresh();
}

} // namespace spherion
