#pragma once

#include "axis_scale.h"
#include "graph_lines.h"
#include "run_history.h"

#include <array>
#include <cstddef>
#include <vector>

namespace spherion {

class EventLog;

// The graphs' three plots against the run's time: 0 the speeds of A and B, 1 the total
// kinetic energy, 2 the total momentum's x, y and z.
inline constexpr int kGraphPlots = 3;
inline constexpr GraphSeries kGraphSeries[kGraphSeriesCount] = {
    GraphSeries::SpeedA,    GraphSeries::SpeedB,    GraphSeries::Energy,
    GraphSeries::MomentumX, GraphSeries::MomentumY, GraphSeries::MomentumZ};
// Which plot each series is on, and which line of it.
inline constexpr int kPlotOfSeries[kGraphSeriesCount] = {0, 0, 1, 2, 2, 2};
inline constexpr int kLineOfSeries[kGraphSeriesCount] = {0, 1, 0, 0, 1, 2};

// Markers for the latest collisions and rebounds only; older ones are left off the plots.
inline constexpr std::size_t kMaxPlotMarkers = 500;

// What one plot draws, whoever paints it: both axes with their ticks, each line as steps
// with rounding held flat, and the moments of the markers.
struct PlotData {
  AxisScale time, value;
  std::vector<std::vector<LinePoint>> lines;
  std::vector<double> collisions; // every plot marks them
  std::vector<double> rebounds;   // the momentum plot alone: that is where momentum changes
};

// The plots of a run's samples and events; markers for the latest `maxMarkers` of each kind.
std::array<PlotData, kGraphPlots> graphPlots(const std::vector<RunSample>& samples,
                                             const EventLog& log, std::size_t maxMarkers);

} // namespace spherion
