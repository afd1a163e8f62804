/*
 * Builds the three plots' data from a run's samples and event log. Each series becomes a step line
 * whose edges sit at the events that change it, and its drawn points widen that plot's value
 * range. Each plot's largest magnitude sets a rounding tolerance, so noise stays flat at any size
 * of the values. Marker lists keep only the most recent events.
 */
#include "graph_plots.h"

#include "event_log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace spherion {

namespace {

std::vector<double> latestTimes(const std::vector<Jump>& jumps, std::size_t most)
{
  // Keeps the last `most` moments: with 700 jumps and most 500, it starts at index 200.
  const std::size_t first = jumps.size() > most ? jumps.size() - most : 0;
  std::vector<double> out;
  out.reserve(jumps.size() - first);
  for (std::size_t i = first; i < jumps.size(); ++i)
    out.push_back(jumps[i].time);
  return out;
}

} // namespace

std::array<PlotData, kGraphPlots> graphPlots(const std::vector<RunSample>& samples,
                                             const EventLog& log, std::size_t maxMarkers)
{
  const std::vector<Jump> collisions = collisionJumps(log);
  const std::vector<Jump> rebounds = reboundJumps(log);
  const std::vector<Jump> both = mergedJumps(collisions, rebounds);
  const AxisScale time = timeScale(samples.empty() ? 0 : samples.back().time);

  // A plot with no drawn points keeps lo at +infinity and hi at -infinity, which the check below
  // detects.
  std::array<double, kGraphPlots> lo, hi, scale{};
  lo.fill(std::numeric_limits<double>::infinity());
  hi.fill(-std::numeric_limits<double>::infinity());
  for (const RunSample& s : samples) {
    // The tolerance scales with the plot's largest magnitude, so the same fraction is ignored
    // whether values are near 1 or near 1e6.
    scale[0] = std::max({scale[0], s.speedA, s.speedB});
    scale[1] = std::max(scale[1], std::abs(s.energy));
    scale[2] = std::max(scale[2], s.momentumScale);
  }
  std::array<PlotData, kGraphPlots> out;
  for (GraphSeries which : kGraphSeries) {
    const int plot = kPlotOfSeries[static_cast<int>(which)];
    // Speeds and energy change at collisions, momentum at the walls.
    const std::vector<Jump>& jumps = plot == 0 ? collisions : (plot == 1 ? both : rebounds);
    std::vector<LinePoint> line = stepLine(samples, which, jumps, kRoundingFloor * scale[plot]);
    for (const LinePoint& p : line) {
      lo[plot] = std::min(lo[plot], p.value);
      hi[plot] = std::max(hi[plot], p.value);
    }
    out[plot].lines.push_back(std::move(line));
  }

  const std::vector<double> collisionTimes = latestTimes(collisions, maxMarkers);
  for (int plot = 0; plot < kGraphPlots; ++plot) {
    // True only when no point was drawn on this plot; the value axis is then built from 0 to 0.
    const bool empty = !(lo[plot] <= hi[plot]);
    out[plot].time = time;
    out[plot].value =
        valueScale(empty ? 0 : lo[plot], empty ? 0 : hi[plot], scale[plot], plot == 0);
    out[plot].collisions = collisionTimes;
  }
  // Only plot 2 gets rebound markers; the other plots keep an empty list.
  out[2].rebounds = latestTimes(rebounds, maxMarkers);
  return out;
}

} // namespace spherion
