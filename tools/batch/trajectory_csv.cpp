/*
 * Writes a trajectory CSV through a WholeFile: the constructor writes the header once, then each
 * writeRow call appends one formatted row for a step.
 */
#include "trajectory_csv.h"

#include "run_csv.h"

namespace spherion::batch {

TrajectoryWriter::TrajectoryWriter(const std::string& path)
    : file_(path, filewrite::SpecialFiles::WriteDirectly)
{
  file_.write(kTrajectoryHeader);
}

void TrajectoryWriter::writeRow(std::int64_t step, const PixelPoint& posA, const PixelPoint& posB)
{
  TrajectoryRow row;
  file_.write(formatTrajectoryRow(row, step, posA, posB));
}

} // namespace spherion::batch
