#pragma once

#include "program_style.h"
#include "wireframe_model.h"
#include "wireframe_tables.h"

#include <QLineF>

#include <memory>
#include <vector>

namespace spherion {

class RetainedCanvas;

// What happens to the canvas before a model copy is drawn on it.
enum class CanvasStart { Cleared, Kept };
// Which of the copy's faces are drawn.
enum class FaceSelection { FacingViewer, All };

// Where a model lands on the canvas: a point (x, y, z) at column centre + panX + x * zoom and
// row centre - panY - y * zoom.
struct WireframePlacement {
  double centre = 0;
  double zoom = 0;
  double panX = 0;
  double panY = 0;
};

// Draws one wireframe model copy at a time: its faces outlined, in an orthographic view
// along z (x right, y up). Its tables and line buffer are allocated once, at the first load
// or draw, not when the program starts; drawing allocates nothing after that.
class WireframeRenderer {
public:
  WireframeRenderer();

  // Makes one model copy (a point table and a face table with their counts) the one
  // drawWireframe draws next.
  void loadModel(const std::vector<ModelPointRow>& points, int pointCount,
                 const std::vector<ModelFaceRow>& faces, int faceCount);

  // The outlines take the canvas's line width and the palette colour given.
  void drawWireframe(RetainedCanvas& picDraw, CanvasStart start, FaceSelection faces,
                     const WireframePlacement& placement, PaletteColour colour);

  const WireframeTables& tables() { return ensureTables(); }

private:
  WireframeTables& ensureTables();

  // Made with the renderer, these took a seventh of the program's start-up: over 4 MB
  // written with zeros, for a view that may never open.
  std::unique_ptr<WireframeTables> tables_;
  std::vector<QLineF> lines_; // one batch of outlines, room for four per face
};

} // namespace spherion
