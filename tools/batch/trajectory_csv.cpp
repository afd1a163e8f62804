#include "trajectory_csv.h"

#include <charconv>

namespace spherion::batch {

TrajectoryWriter::TrajectoryWriter(const std::string& path)
    : out_(path, std::ios::out | std::ios::trunc | std::ios::binary)
{
  out_ << "step,ax,ay,az,bx,by,bz\n";
  open_ = static_cast<bool>(out_);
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
  out_.write(row, p - row);
}

bool TrajectoryWriter::finish()
{
  out_.flush();
  const bool written = static_cast<bool>(out_);
  out_.close();
  return written && !out_.fail();
}

} // namespace spherion::batch
