#pragma once

#include "run_history.h"

#include <cstdint>
#include <vector>

namespace spherion {

class EventLog;

enum class GraphSeries { SpeedA, SpeedB, Energy, MomentumX, MomentumY, MomentumZ };
inline constexpr int kGraphSeriesCount = 6;

double valueOf(const RunSample& s, GraphSeries which);

// A moment at which plotted quantities change: the step it falls in and the time within it.
struct Jump {
  std::int64_t step = 0;
  double time = 0;
};

// The moments of a run's sphere-sphere collisions and of its wall rebounds, in step order.
std::vector<Jump> collisionJumps(const EventLog& log);
std::vector<Jump> reboundJumps(const EventLog& log);
// Both lists in one, in step order.
std::vector<Jump> mergedJumps(const std::vector<Jump>& a, const std::vector<Jump>& b);

struct LinePoint {
  double time = 0, value = 0;
};

// The line of a quantity that changes only at events: from one sample to the next it keeps
// its value up to the first of `jumps` between them and there rises or falls upright to the
// next sample's value; with no event between them it does so at the later sample. A sample
// that changes nothing adds no point; the line ends at the last sample.
// A value within `rounding` of the one drawn last is drawn at that one: rounding noise
// must not cross a pixel row and look like a jump, whatever the plot's height.
std::vector<LinePoint> stepLine(const std::vector<RunSample>& samples, GraphSeries which,
                                const std::vector<Jump>& jumps, double rounding = 0);

// For every sample, how many of `jumps` fell after the sample before it and up to its step.
std::vector<int> jumpsPerSample(const std::vector<RunSample>& samples,
                                const std::vector<Jump>& jumps);

} // namespace spherion
