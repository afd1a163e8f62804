/*
 * Records both sphere centres each step into a ring that appends until full, then overwrites the
 * oldest row; csv() emits the kept rows oldest first.
 */
#include "run_trajectory.h"

#include "run_csv.h"
#include "sim_state.h"

namespace spherion {

void RunTrajectory::restart()
{
  rows_.clear();
  next_ = 0;
  dropped_ = 0;
}

void RunTrajectory::record(const SimState& s)
{
  const Row row{s.stepCount, s.a().position, s.b().position};
  if (rows_.size() < capacity_) {
    rows_.push_back(row);
    return;
  }
  rows_[next_] = row;
  next_ = (next_ + 1) % capacity_;
  ++dropped_;
}

std::string RunTrajectory::csv() const
{
  std::string out(kTrajectoryHeader);
  TrajectoryRow text;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // next_ marks the oldest row once full, and stays 0 before that.
    const Row& r = rows_[(next_ + i) % rows_.size()];
    out += formatTrajectoryRow(text, r.step, r.a, r.b);
  }
  return out;
}

} // namespace spherion
