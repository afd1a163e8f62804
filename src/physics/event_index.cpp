#include "event_index.h"

#include <algorithm>
#include <iterator>

namespace spherion {

namespace {

constexpr auto stepOf = [](const auto& event) { return event.step; };

} // namespace

EventIndex::EventIndex(const EventLog& log) : log_(log)
{
  // Both lists are in the order of the run; merged, then each step once.
  std::vector<std::int64_t> walls, hits;
  std::ranges::transform(log.rebounds(), std::back_inserter(walls), stepOf);
  std::ranges::transform(log.collisions(), std::back_inserter(hits), stepOf);
  std::ranges::merge(walls, hits, std::back_inserter(steps_));
  const auto [first, last] = std::ranges::unique(steps_);
  steps_.erase(first, last);
}

std::optional<std::int64_t> EventIndex::previous(std::int64_t step) const
{
  const auto it = std::ranges::lower_bound(steps_, step);
  if (it == steps_.begin())
    return std::nullopt;
  return *std::prev(it);
}

std::optional<std::int64_t> EventIndex::next(std::int64_t step) const
{
  const auto it = std::ranges::upper_bound(steps_, step);
  if (it == steps_.end())
    return std::nullopt;
  return *it;
}

std::optional<std::int64_t> EventIndex::latest(std::int64_t step) const
{
  return previous(step + 1);
}

const Collision* EventIndex::collisionAt(std::int64_t step) const
{
  const Collision* c = latestCollision(step);
  return c && c->step == step ? c : nullptr;
}

std::span<const WallRebound> EventIndex::reboundsAt(std::int64_t step) const
{
  const auto range = std::ranges::equal_range(log_.rebounds(), step, {}, stepOf);
  return {range.begin(), range.end()};
}

const Collision* EventIndex::latestCollision(std::int64_t step) const
{
  const auto& all = log_.collisions();
  const auto it = std::ranges::upper_bound(all, step, {}, stepOf);
  return it == all.begin() ? nullptr : &*std::prev(it);
}

} // namespace spherion
