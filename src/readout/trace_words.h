#pragma once

#include "sphere.h"

#include <cstdint>
#include <string>

namespace spherion {

struct SimState;
class EventIndex;

// The counters as they stood when the trace was last put into words, and what it said
// happened last, so that a rebound or a collision between two descriptions is not lost.
struct TraceWords {
  bool begun = false;
  std::int64_t hitCountAB = 0;
  WallCounts wallHitsA{}, wallHitsB{};
  std::string lastEvent;
};

// What the trace view shows, for a screen reader: the centre of each sphere and the latest
// rebound or collision. Counters lower than remembered mean a new run, counted from zero.
std::string describeTrace(const SimState& s, TraceWords& memory);

// What happened in one step of a run, in the same words: "A and B collided", or each wall a
// sphere rebounded from ("sphere A rebounded from an x wall"); empty for a step without.
std::string eventWords(const EventIndex& events, std::int64_t step);

// The description of a state replayed from a run, its latest event taken from the run's.
std::string describeReplayed(const SimState& s, const EventIndex& events);

} // namespace spherion
