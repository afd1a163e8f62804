#pragma once

#include "vec3.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace spherion {

inline constexpr int kModelCapacity = 20000; // points and faces a model may have

// One row of a model point table: slots 1 to 3 are x, y, z (row 0 is the header).
using ModelPointRow = std::array<double, 4>;

// A point row's x, y, z as a vector, and back: the table's layout stays here.
inline Vec3 pointOf(const ModelPointRow& row)
{
  return {row[1], row[2], row[3]};
}
inline void setPoint(ModelPointRow& row, const Vec3& p)
{
  row[1] = p.x;
  row[2] = p.y;
  row[3] = p.z;
}
// One row of a model face table: column 1 the vertex count, 2 to 5 the point numbers,
// 6 and 7 spare (row 0 is the header).
using ModelFaceRow = std::array<double, 8>;

// The rows a count stands for: none below 1, at most the capacity.
inline std::size_t modelRows(int count)
{
  return static_cast<std::size_t>(std::clamp(count, 0, kModelCapacity));
}

// The wireframe model the collision scene shows, in two copies: A's, which the navigation
// turns, and B's, which every capture places beside it. The tables hold the header row and
// as many rows as the model read has, and always row 1, which the drawing compares.
struct WireframeModel {
  WireframeModel();

  std::vector<ModelPointRow> pointsA, pointsB;
  std::vector<ModelFaceRow> facesA, facesB;
  int pointCountA = 0, faceCountA = 0;
  int pointCountB = 0, faceCountB = 0;
  double scale = 0; // model units per file unit
};

// Makes room for rows 0 to count (at least 0 and 1) in both copies' point tables, or in
// both face tables; new rows are zero.
void sizePointTables(WireframeModel& m, int count);
void sizeFaceTables(WireframeModel& m, int count);

} // namespace spherion
