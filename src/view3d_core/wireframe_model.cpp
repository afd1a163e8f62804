/*
 * tableSize gives count rows plus the header row, never fewer than two. A count of 0 or below
 * still leaves row 1, and a count of 5 gives 6 rows.
 */
#include "wireframe_model.h"

namespace spherion {

namespace {

std::size_t tableSize(int count)
{
  return std::max<std::size_t>(modelRows(count), 1) + 1;
}

} // namespace

WireframeModel::WireframeModel()
    : pointsA(tableSize(0)), pointsB(tableSize(0)), facesA(tableSize(0)), facesB(tableSize(0))
{}

void sizePointTables(WireframeModel& m, int count)
{
  m.pointsA.resize(tableSize(count));
  m.pointsB.resize(tableSize(count));
}

void sizeFaceTables(WireframeModel& m, int count)
{
  m.facesA.resize(tableSize(count));
  m.facesB.resize(tableSize(count));
}

} // namespace spherion
