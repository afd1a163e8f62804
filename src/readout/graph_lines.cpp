/*
 * Turns a run's samples and logged events into plot lines drawn as steps. valueOf picks one
 * quantity out of a sample. collisionJumps and reboundJumps reduce the log's events to (step,
 * time) moments, and mergedJumps joins two such lists. stepLine and jumpsPerSample each walk the
 * samples and one jump list together with a single forward cursor, so both inputs must already be
 * in step order.
 */
#include "graph_lines.h"

#include "event_log.h"

#include <algorithm>
#include <cmath>

namespace spherion {

double valueOf(const RunSample& s, GraphSeries which)
{
  switch (which) {
  case GraphSeries::SpeedA: return s.speedA;
  case GraphSeries::SpeedB: return s.speedB;
  case GraphSeries::Energy: return s.energy;
  case GraphSeries::MomentumX: return s.momentum.x;
  case GraphSeries::MomentumY: return s.momentum.y;
  case GraphSeries::MomentumZ: return s.momentum.z;
  }
  // Reached only by a value outside the six enumerators.
  return 0;
}

namespace {

// Collisions and wall rebounds alike: each event is a jump at its step and time.
template <typename Events>
std::vector<Jump> jumpsOf(const Events& events)
{
  std::vector<Jump> out;
  out.reserve(events.size());
  for (const auto& event : events)
    out.push_back({event.step, event.time});
  return out;
}

} // namespace

std::vector<Jump> collisionJumps(const EventLog& log)
{
  return jumpsOf(log.collisions());
}

std::vector<Jump> reboundJumps(const EventLog& log)
{
  return jumpsOf(log.rebounds());
}

std::vector<Jump> mergedJumps(const std::vector<Jump>& a, const std::vector<Jump>& b)
{
  // The output is sized up front because std::merge writes through an iterator and does not grow
  // the vector. On equal steps, the elements of `a` come before those of `b`.
  std::vector<Jump> out(a.size() + b.size());
  std::merge(a.begin(), a.end(), b.begin(), b.end(), out.begin(),
             [](const Jump& x, const Jump& y) { return x.step < y.step; });
  return out;
}

std::vector<LinePoint> stepLine(const std::vector<RunSample>& samples, GraphSeries which,
                                const std::vector<Jump>& jumps, double rounding)
{
  std::vector<LinePoint> out;
  if (samples.empty())
    return out;
  double drawnValue = valueOf(samples.front(), which);
  out.push_back({samples.front().time, drawnValue});
  std::size_t next = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const RunSample& before = samples[i - 1];
    const RunSample& now = samples[i];
    // Skips jumps at or before the earlier sample's step, since they belong to earlier intervals;
    // the jumps left start inside (before.step, now.step].
    while (next < jumps.size() && jumps[next].step <= before.step)
      ++next;
    const double to = valueOf(now, which);
    // Measured from the value drawn, not the last sample, so noise cannot creep past the
    // tolerance unseen either.
    if (std::abs(to - drawnValue) <= rounding)
      continue;
    double at = now.time;
    // The first jump in the interval places the vertical edge. The clamp keeps its time between
    // the two samples so the points stay in time order: samples at 2.0 and 2.5 with a jump at 2.3
    // give points (2.3, old) and (2.3, new).
    if (next < jumps.size() && jumps[next].step <= now.step)
      at = std::clamp(jumps[next].time, before.time, now.time);
    out.push_back({at, drawnValue});
    out.push_back({at, to});
    drawnValue = to;
  }
  // When the last samples added no point, the line is carried on flat to the run's end. `out` is
  // never empty here, because the first sample always adds a point.
  if (out.back().time < samples.back().time)
    out.push_back({samples.back().time, drawnValue});
  return out;
}

std::vector<int> jumpsPerSample(const std::vector<RunSample>& samples,
                                const std::vector<Jump>& jumps)
{
  std::vector<int> out(samples.size(), 0);
  std::size_t next = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Jumps at or before the first sample's step are all counted at sample 0. Jumps after the last
    // sample's step are counted nowhere.
    while (next < jumps.size() && jumps[next].step <= samples[i].step) {
      ++out[i];
      ++next;
    }
  }
  return out;
}

} // namespace spherion
