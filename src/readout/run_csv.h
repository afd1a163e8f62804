#pragma once

#include "event_log.h"
#include "pixels.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace spherion {

// The CSV files a run can be written to. Every number is the shortest text that reads back as
// the same double; rows end in "\n".

// The centres of both spheres after every step: this header, then one row per step.
inline constexpr std::string_view kTrajectoryHeader = "step,ax,ay,az,bx,by,bz\n";

// Room for one row: 20 characters for the step and 24 for each shortest double, with separators.
using TrajectoryRow = std::array<char, 256>;

// One trajectory row in row's storage.
std::string_view formatTrajectoryRow(TrajectoryRow& row, std::int64_t step, const PixelPoint& posA,
                                     const PixelPoint& posB);

// The columns of the event CSV, in order and without the line end. A wall rebound fills the
// first five (kind "wall", time, step, sphere "A" or "B", axes such as "x" or "xy" at a corner)
// and leaves the rest empty; a collision leaves sphere and axes empty and fills the rest.
std::string_view eventCsvColumns();

// The column after those, in the log of a run with restitution below 1 for the spheres or the
// walls: the kinetic energy the event turned into heat, in every row.
std::string_view energyLostColumn();

// The whole event CSV of a log: the header, then one row per event in the order of the run.
std::string eventCsv(const EventLog& log);

} // namespace spherion
