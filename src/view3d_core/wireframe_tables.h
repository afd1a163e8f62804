#pragma once

#include "wireframe_model.h"

#include <array>
#include <vector>

namespace spherion {

// The renderer's own copy of the model it draws next, allocated once at full capacity
// and reused by every load.
struct WireframeTables {
  WireframeTables();

  std::vector<ModelPointRow> wfPoints; // slots 1 to 3 x, y, z; row 0 slot 1 the count
  // Columns 1 to 5 as in the model's face table; column 6 the hidden flag (0 facing the
  // viewer, 1 turned away); row 0 column 1 the count.
  std::vector<std::array<double, 7>> wfFaces;
  int wfPointCount = 0;
  int wfFaceCount = 0;
};

// Makes one model copy the one drawn next. Rows above the counts keep what an earlier
// load left; a count above the capacity is taken as the capacity.
void loadModel(WireframeTables& t, const std::vector<ModelPointRow>& points, int pointCount,
               const std::vector<ModelFaceRow>& faces, int faceCount);

// Column 6 of every loaded face: 0 when the normal (V1 - V2) x (V1 - V3) of its first
// three vertices has no negative z component (a zero normal included), 1 otherwise.
// A face naming a point outside the tables is marked turned away.
void classifyFaces(WireframeTables& t);

// The rows of the face's vertices 1 to n, n being 3 or 4, or 0 when the face cannot be
// drawn (another vertex count, or a point outside the tables).
int faceVertexRows(const WireframeTables& t, int face, std::array<std::size_t, 4>& rows);

} // namespace spherion
