#include "trajectory_csv.h"

#include <charconv>
#include <string_view>

namespace spherion::batch {

TrajectoryWriter::TrajectoryWriter(const std::string& path) : file_(path)
{
  file_.write("step,ax,ay,az,bx,by,bz\n");
}

void TrajectoryWriter::writeRow(std::int64_t step, const MagVector& posA, const MagVector& posB)
{
  // 20 characters for the step and 24 for each shortest double, with separators.
  char row[256];
  char* p = std::to_chars(row, row + sizeof row, step).ptr;
  for (const MagVector* pos : {&posA, &posB}) {
    for (int k = 1; k <= 3; ++k) {
      *p++ = ',';
      p = std::to_chars(p, row + sizeof row, (*pos)[k]).ptr;
    }
  }
  *p++ = '\n';
  file_.write(std::string_view(row, static_cast<std::size_t>(p - row)));
}

} // namespace spherion::batch
