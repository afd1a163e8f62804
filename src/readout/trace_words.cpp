/*
 * Builds the screen reader's description of the trace view, and the words for one step's events.
 * describeTrace compares the state's counters with those saved in a TraceWords memory to find what
 * happened since its last call. It keeps the newest such event as the last event, then stores the
 * current counters. A memory not yet begun, or any counter that fell, resets the memory first.
 * describeReplayed instead primes a memory from a replayed state and takes its last event from the
 * run's event index.
 */
#include "trace_words.h"

#include "core_text.h"
#include "event_index.h"
#include "number_format.h"
#include "sim_state.h"

#include <vector>

namespace spherion {

namespace {

std::string centre(SphereId id, const SimState& s)
{
  const PixelPoint& p = s.sphere(id).position;
  return fillIn(SPHERION_TR("TraceWords", "sphere %1 at x %2, y %3, z %4"),
                {sphereName(id), formatNumber(p.x, Pattern::OneDecimal),
                 formatNumber(p.y, Pattern::OneDecimal), formatNumber(p.z, Pattern::OneDecimal)});
}

std::string rebound(SphereId id, Axis axis)
{
  const char* sphere = sphereName(id);
  switch (axis) {
  case Axis::X:
    return fillIn(SPHERION_TR("TraceWords", "sphere %1 rebounded from an x wall"), {sphere});
  case Axis::Y:
    return fillIn(SPHERION_TR("TraceWords", "sphere %1 rebounded from a y wall"), {sphere});
  case Axis::Z: break;
  }
  return fillIn(SPHERION_TR("TraceWords", "sphere %1 rebounded from a z wall"), {sphere});
}

// One falling counter is enough: the collision count, or any axis of either sphere's wall hits.
bool wentBack(const SimState& s, const TraceWords& m)
{
  if (s.hitCountAB < m.hitCountAB)
    return true;
  for (Axis axis : kAxes)
    if (s.a().wallHits[axis] < m.wallHitsA[axis] || s.b().wallHits[axis] < m.wallHitsB[axis])
      return true;
  return false;
}

std::string collided()
{
  return SPHERION_TR("TraceWords", "A and B collided");
}

void addRebounds(std::vector<std::string>& events, SphereId id, const WallCounts& now,
                 const WallCounts& then)
{
  for (Axis axis : kAxes)
    if (now[axis] > then[axis])
      events.push_back(rebound(id, axis));
}

// The pieces are folded from the left, so three events a, b and c give "a, b, c".
std::string joined(const std::vector<std::string>& events)
{
  std::string out;
  for (const std::string& e : events)
    out = out.empty() ? e : fillIn(SPHERION_TR("TraceWords", "%1, %2"), {out, e});
  return out;
}

// The newest event since the memory's counters; empty when nothing happened.
std::string newEvent(const SimState& s, const TraceWords& m)
{
  // A collision wins over any rebounds in the same interval. The flag reports a collision in the
  // latest step even when the memory already holds its count.
  if (s.hitFlagAB || s.hitCountAB > m.hitCountAB)
    return collided();
  std::vector<std::string> events;
  addRebounds(events, SphereId::A, s.a().wallHits, m.wallHitsA);
  addRebounds(events, SphereId::B, s.b().wallHits, m.wallHitsB);
  return joined(events);
}

} // namespace

std::string eventWords(const EventIndex& events, std::int64_t step)
{
  // As in newEvent, a collision in the step replaces any rebounds.
  if (events.collisionAt(step))
    return collided();
  std::vector<std::string> words;
  for (const WallRebound& r : events.reboundsAt(step))
    for (Axis axis : kAxes)
      if (r.reflected(axis))
        words.push_back(rebound(r.sphere, axis));
  return joined(words);
}

std::string describeReplayed(const SimState& s, const EventIndex& events)
{
  // The memory starts with the state's own counters, so describeTrace finds no new event and keeps
  // the last event taken from the index.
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
  // Before anything is compared, a fresh or restarted run drops the old counters and the old last
  // event.
  if (!memory.begun || wentBack(s, memory)) {
    memory = TraceWords{};
    memory.begun = true;
  }
  // An empty result leaves the previous last event in place, so a rebound stays reported through
  // descriptions that bring no news.
  if (std::string event = newEvent(s, memory); !event.empty())
    memory.lastEvent = std::move(event);
  memory.hitCountAB = s.hitCountAB;
  memory.wallHitsA = s.a().wallHits;
  memory.wallHitsB = s.b().wallHits;
  const std::string last = memory.lastEvent.empty()
                               ? SPHERION_TR("TraceWords", "no rebound or collision yet")
                               : fillIn(SPHERION_TR("TraceWords", "last: %1"), {memory.lastEvent});
  return fillIn(SPHERION_TR("TraceWords", "%1; %2; %3"),
                {centre(SphereId::A, s), centre(SphereId::B, s), last});
}

} // namespace spherion
