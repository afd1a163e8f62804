#include "trace_words.h"

#include "number_format.h"
#include "sim_state.h"

#include <vector>

namespace spherion {

namespace {

constexpr const char* kAxisWall[4] = {"", "an x wall", "a y wall", "a z wall"};

std::string centre(const char* sphere, const MagVector& p)
{
  return std::string("sphere ") + sphere + " at x " + formatNumber(p[1], Pattern::OneDecimal) +
         ", y " + formatNumber(p[2], Pattern::OneDecimal) + ", z " +
         formatNumber(p[3], Pattern::OneDecimal);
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
      events.push_back(std::string("sphere ") + sphere + " rebounded from " + kAxisWall[i]);
}

// The newest event since the memory's counters; empty when nothing happened.
std::string newEvent(const SimState& s, const TraceWords& m)
{
  if (s.hitFlagAB || s.hitCountAB > m.hitCountAB)
    return "A and B collided";
  std::vector<std::string> events;
  addRebounds(events, "A", s.wallHitsA, m.wallHitsA);
  addRebounds(events, "B", s.wallHitsB, m.wallHitsB);
  std::string joined;
  for (const std::string& e : events)
    joined += (joined.empty() ? "" : ", ") + e;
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
  const std::string last =
      memory.lastEvent.empty() ? "no rebound or collision yet" : "last: " + memory.lastEvent;
  return centre("A", s.posA) + "; " + centre("B", s.posB) + "; " + last;
}

} // namespace spherion
