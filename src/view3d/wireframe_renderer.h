#pragma once

#include "sim_state.h"
#include "wireframe_tables.h"

#include <QLineF>

#include <vector>

namespace spherion {

class RetainedCanvas;

// Draws one wireframe model copy at a time: the faces turned toward the viewer, outlined,
// in an orthographic view along z (x right, y up). A point (x, y, z) lands at column
// centre + panX + x * zoom and row centre - panY - y * zoom. Its tables and line buffer
// are allocated once; drawing allocates nothing.
class WireframeRenderer {
public:
  WireframeRenderer();

  // Makes one model copy (a point table and a face table with their counts) the one
  // WF_Draw draws next.
  void loadModel(const std::vector<ModelPointRow>& points, int pointCount,
                 const std::vector<ModelFaceRow>& faces, int faceCount);

  // clearFirst 1 clears the canvas first, any other value draws over it. allFaces 0 leaves
  // out the faces turned away, any other value draws them too. hatchFaces selects outlines
  // with 0; outlines are the only style there is, so other values draw outlines as well.
  // The outlines take the canvas's line width and the palette colour given.
  void WF_Draw(RetainedCanvas& picDraw, int clearFirst, int allFaces, int hatchFaces,
               double centre, double zoom, double panX, double panY, int colour);

  const WireframeTables& tables() const { return tables_; }

private:
  WireframeTables tables_;
  std::vector<QLineF> lines_; // one batch of outlines, room for four per face
};

} // namespace spherion
