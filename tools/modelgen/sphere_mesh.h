#pragma once

#include <array>
#include <iosfwd>
#include <vector>

namespace spherion::modelgen {

// The shipped model: 15 degrees between rings and between segments, which keeps the lines
// apart at the collision view's 25-pixel radius and still reads as a sphere zoomed in.
inline constexpr int kShippedBands = 12;
inline constexpr int kShippedSegments = 24;

// One face: 3 or 4 point numbers (from 0), counter-clockwise as seen from outside.
struct MeshFace {
  int vertexCount = 0;
  std::array<int, 4> vertices{};
};

struct SphereMesh {
  std::vector<std::array<double, 3>> points; // x, y, z
  std::vector<MeshFace> faces;
};

// A latitude-longitude sphere about the origin with its poles on the y axis: `bands`
// rings of faces from pole to pole, each cut into `segments` faces; triangles at the
// poles, quadrilaterals between. (bands - 1) * segments + 2 points, bands * segments faces.
SphereMesh makeSphere(int bands, int segments, double radius);

// The model file text: the point header, the points, the face header, the faces. Numbers
// in plain decimal with at most four decimals; a triangle's unused fourth vertex is 0.
void writeModel(std::ostream& out, const SphereMesh& mesh);

} // namespace spherion::modelgen
