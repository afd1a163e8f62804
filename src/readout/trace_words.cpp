#include "trace_words.h"

#include "event_index.h"
#include "number_format.h"
#include "sim_state.h"

#include <vector>

namespace spherion {

namespace {

constexpr Xyz<const char*> kAxisWall{"an x wall", "a y wall", "a z wall"};

std::string centre(SphereId id, const SimState& s)
{
  const PixelPoint& p = s.sphere(id).position;
  return std::string("sphere ") + sphereName(id) + " at x " +
         formatNumber(p.x, Pattern::OneDecimal) + ", y " + formatNumber(p.y, Pattern::OneDecimal) +
         ", z " + formatNumber(p.z, Pattern::OneDecimal);
}

bool wentBack(const SimState& s, const TraceWords& m)
{
  if (s.hitCountAB < m.hitCountAB)
    return true;
  for (Axis axis : kAxes)
    if (s.a().wallHits[axis] < m.wallHitsA[axis] || s.b().wallHits[axis] < m.wallHitsB[axis])
      return true;
  return false;
}

constexpr const char* kCollided = "A and B collided";

std::string reboundWords(SphereId id, Axis axis)
{
  return std::string("sphere ") + sphereName(id) + " rebounded from " + kAxisWall[axis];
}

void addRebounds(std::vector<std::string>& events, SphereId id, const WallCounts& now,
                 const WallCounts& then)
{
  for (Axis axis : kAxes)
    if (now[axis] > then[axis])
      events.push_back(reboundWords(id, axis));
}

std::string joined(const std::vector<std::string>& events)
{
  std::string out;
  for (const std::string& e : events)
    out += (out.empty() ? "" : ", ") + e;
  return out;
}

// The newest event since the memory's counters; empty when nothing happened.
std::string newEvent(const SimState& s, const TraceWords& m)
{
  if (s.hitFlagAB || s.hitCountAB > m.hitCountAB)
    return kCollided;
  std::vector<std::string> events;
  addRebounds(events, SphereId::A, s.a().wallHits, m.wallHitsA);
  addRebounds(events, SphereId::B, s.b().wallHits, m.wallHitsB);
  return joined(events);
}

} // namespace

std::string eventWords(const EventIndex& events, std::int64_t step)
{
  if (events.collisionAt(step))
    return kCollided;
  std::vector<std::string> words;
  for (const WallRebound& r : events.reboundsAt(step))
    for (Axis axis : kAxes)
      if (r.reflected(axis))
        words.push_back(reboundWords(r.sphere, axis));
  return joined(words);
}

std::string describeReplayed(const SimState& s, const EventIndex& events)
{
  TraceWords memory{.begun = true,
                    .hitCountAB = s.hitCountAB,
                    .wallHitsA = s.a().wallHits,
                    .wallHitsB = s.b().wallHits,
                    .lastEvent = {}};
  if (const auto latest = events.latest(s.stepCount))
    memory.lastEvent = eventWords(events, *latest);
  return describeTrace(s, memory);
}

std::string describeTrace(const SimState& s, TraceWords& memory)
{
  if (!memory.begun || wentBack(s, memory)) {
    memory = TraceWords{};
    memory.begun = true;
  }
  if (std::string event = newEvent(s, memory); !event.empty())
    memory.lastEvent = std::move(event);
  memory.hitCountAB = s.hitCountAB;
  memory.wallHitsA = s.a().wallHits;
  memory.wallHitsB = s.b().wallHits;
  const std::string last =
      memory.lastEvent.empty() ? "no rebound or collision yet" : "last: " + memory.lastEvent;
  return centre(SphereId::A, s) + "; " + centre(SphereId::B, s) + "; " + last;
}

} // namespace spherion
