#include "trace_words.h"

#include "core_text.h"
#include "number_format.h"
#include "sim_state.h"

#include <vector>

namespace spherion {

namespace {

std::string centre(const char* sphere, const MagVector& p)
{
  return fillIn(SPHERION_TR("TraceWords", "sphere %1 at x %2, y %3, z %4"),
                {sphere, formatNumber(p[1], Pattern::OneDecimal),
                 formatNumber(p[2], Pattern::OneDecimal), formatNumber(p[3], Pattern::OneDecimal)});
}

std::string rebound(const char* sphere, int axis)
{
  switch (axis) {
  case 1: return fillIn(SPHERION_TR("TraceWords", "sphere %1 rebounded from an x wall"), {sphere});
  case 2: return fillIn(SPHERION_TR("TraceWords", "sphere %1 rebounded from a y wall"), {sphere});
  default: return fillIn(SPHERION_TR("TraceWords", "sphere %1 rebounded from a z wall"), {sphere});
  }
}

bool wentBack(const SimState& s, const TraceWords& m)
{
  if (s.hitCountAB < m.hitCountAB)
    return true;
  for (int i = 1; i <= 3; ++i)
    if (s.wallHitsA[i] < m.wallHitsA[i] || s.wallHitsB[i] < m.wallHitsB[i])
      return true;
  return false;
}

void addRebounds(std::vector<std::string>& events, const char* sphere,
                 const std::array<std::int64_t, 4>& now, const std::array<std::int64_t, 4>& then)
{
  for (int i = 1; i <= 3; ++i)
    if (now[i] > then[i])
      events.push_back(rebound(sphere, i));
}

// The newest event since the memory's counters; empty when nothing happened.
std::string newEvent(const SimState& s, const TraceWords& m)
{
  if (s.hitFlagAB || s.hitCountAB > m.hitCountAB)
    return SPHERION_TR("TraceWords", "A and B collided");
  std::vector<std::string> events;
  addRebounds(events, "A", s.wallHitsA, m.wallHitsA);
  addRebounds(events, "B", s.wallHitsB, m.wallHitsB);
  std::string joined;
  for (const std::string& e : events)
    joined = joined.empty() ? e : fillIn(SPHERION_TR("TraceWords", "%1, %2"), {joined, e});
  return joined;
}

} // namespace

std::string describeTrace(const SimState& s, TraceWords& memory)
{
  if (!memory.begun || wentBack(s, memory)) {
    memory = TraceWords{};
    memory.begun = true;
  }
  if (std::string event = newEvent(s, memory); !event.empty())
    memory.lastEvent = std::move(event);
  memory.hitCountAB = s.hitCountAB;
  memory.wallHitsA = s.wallHitsA;
  memory.wallHitsB = s.wallHitsB;
  const std::string last = memory.lastEvent.empty()
                               ? SPHERION_TR("TraceWords", "no rebound or collision yet")
                               : fillIn(SPHERION_TR("TraceWords", "last: %1"), {memory.lastEvent});
  return fillIn(SPHERION_TR("TraceWords", "%1; %2; %3"),
                {centre("A", s.posA), centre("B", s.posB), last});
}

} // namespace spherion
