#include "wireframe_tables.h"

#include "exact_acos.h"
#include "model_numbers.h"
#include "portable_math.h"

#include <algorithm>
#include <cmath>

namespace spherion {

namespace {

// The table row of the point named in column `column` of a face, or false when it lies
// outside the tables.
bool vertexRow(const std::array<double, 7>& face, std::size_t column, std::size_t& row)
{
  const double r = pointRow(face[column]);
  if (!(r >= 0 && r <= kModelCapacity))
    return false;
  row = static_cast<std::size_t>(r);
  return true;
}

} // namespace

WireframeTables::WireframeTables() : wfPoints(kModelCapacity + 1), wfFaces(kModelCapacity + 1) {}

void loadModel(WireframeTables& t, const std::vector<ModelPointRow>& points, int pointCount,
               const std::vector<ModelFaceRow>& faces, int faceCount)
{
  t.wfPointCount = pointCount;
  t.wfPoints[0][1] = pointCount;
  for (std::size_t i = 1; i <= modelRows(pointCount); ++i)
    setPoint(t.wfPoints[i], pointOf(points[i]));

  t.wfFaceCount = faceCount;
  t.wfFaces[0][1] = faceCount;
  for (std::size_t i = 1; i <= modelRows(faceCount); ++i)
    for (std::size_t k = 1; k <= 5; ++k)
      t.wfFaces[i][k] = faces[i][k];
}

void classifyFaces(WireframeTables& t)
{
  static const double pi = 4 * portable::atan(1.0);
  for (std::size_t i = 1; i <= modelRows(t.wfFaceCount); ++i) {
    std::array<double, 7>& face = t.wfFaces[i];
    std::size_t r1 = 0, r2 = 0, r3 = 0;
    if (!vertexRow(face, 2, r1) || !vertexRow(face, 3, r2) || !vertexRow(face, 4, r3)) {
      face[6] = 1;
      continue;
    }
    const ModelPointRow& v1 = t.wfPoints[r1];
    const ModelPointRow& v2 = t.wfPoints[r2];
    const ModelPointRow& v3 = t.wfPoints[r3];
    const double ax = v1[1] - v2[1], ay = v1[2] - v2[2], az = v1[3] - v2[3];
    const double bx = v1[1] - v3[1], by = v1[2] - v3[2], bz = v1[3] - v3[3];
    const double nx = ay * bz - by * az;
    const double ny = az * bx - ax * bz;
    double nz = ax * by - bx * ay;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // The angle between the normal and the z axis, toward the viewer; a face of three
    // points on one line has no normal and is taken as facing the viewer.
    double angle = 0;
    if (length != 0) {
      nz /= length;
      angle = exactAcos(nz) / pi * 180;
    }
    face[6] = (angle >= 0 && angle <= 90) ? 0 : 1;
  }
}

int faceVertexRows(const WireframeTables& t, int face, std::array<std::size_t, 4>& rows)
{
  const std::array<double, 7>& f = t.wfFaces[static_cast<std::size_t>(face)];
  const double n = wholeNumber(f[1]);
  if (n != 3 && n != 4)
    return 0;
  const auto count = static_cast<std::size_t>(n);
  for (std::size_t k = 1; k <= count; ++k)
    if (!vertexRow(f, k + 1, rows[k - 1]))
      return 0;
  return static_cast<int>(count);
}

} // namespace spherion
