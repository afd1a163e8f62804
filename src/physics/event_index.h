#pragma once

#include "event_log.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace spherion {

// The steps of a run's event log in which something happened, for going from event to
// event. It reads the log as it stands when made; the log must outlive it.
class EventIndex {
public:
  explicit EventIndex(const EventLog& log);

  // Every step with a rebound or a collision, in order, each once.
  const std::vector<std::int64_t>& steps() const { return steps_; }
  // The last event step before `step`, and the first after it.
  std::optional<std::int64_t> previous(std::int64_t step) const;
  std::optional<std::int64_t> next(std::int64_t step) const;
  // The last event step at or before `step`.
  std::optional<std::int64_t> latest(std::int64_t step) const;

  // What happened in a step: its collision, or its rebounds in the order of the run.
  const Collision* collisionAt(std::int64_t step) const;
  std::span<const WallRebound> reboundsAt(std::int64_t step) const;
  // The last collision at or before `step`.
  const Collision* latestCollision(std::int64_t step) const;

private:
  const EventLog& log_;
  std::vector<std::int64_t> steps_;
};

} // namespace spherion
