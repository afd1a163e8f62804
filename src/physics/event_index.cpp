#include "event_index.h"

#include <algorithm>
#include <iterator>

namespace spherion {

namespace {

constexpr auto stepOf = [](const auto& event) { return event.step; };

// Orders events by step against a bare step on either side, for the binary searches.
struct ByStep {
  template <typename Event>
  bool operator()(const Event& e, std::int64_t step) const
  {
    return e.step < step;
  }
  template <typename Event>
  bool operator()(std::int64_t step, const Event& e) const
  {
    return step < e.step;
  }
};

} // namespace

EventIndex::EventIndex(const EventLog& log) : log_(log)
{
  // Both lists are in the order of the run; merged, then each step once.
  std::vector<std::int64_t> walls, hits;
  std::transform(log.rebounds().begin(), log.rebounds().end(), std::back_inserter(walls), stepOf);
  std::transform(log.collisions().begin(), log.collisions().end(), std::back_inserter(hits),
                 stepOf);
  std::merge(walls.begin(), walls.end(), hits.begin(), hits.end(), std::back_inserter(steps_));
  steps_.erase(std::unique(steps_.begin(), steps_.end()), steps_.end());
}

std::optional<std::int64_t> EventIndex::previous(std::int64_t step) const
{
  const auto it = std::lower_bound(steps_.begin(), steps_.end(), step);
  if (it == steps_.begin())
    return std::nullopt;
  return *std::prev(it);
}

std::optional<std::int64_t> EventIndex::next(std::int64_t step) const
{
  const auto it = std::upper_bound(steps_.begin(), steps_.end(), step);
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
  const auto& all = log_.rebounds();
  const auto [first, last] = std::equal_range(all.begin(), all.end(), step, ByStep{});
  // By pointer and count: libc++ 14 (WebAssembly) has no span from two iterators.
  return {all.data() + (first - all.begin()), static_cast<std::size_t>(last - first)};
}

const Collision* EventIndex::latestCollision(std::int64_t step) const
{
  const auto& all = log_.collisions();
  const auto it = std::upper_bound(all.begin(), all.end(), step, ByStep{});
  return it == all.begin() ? nullptr : &*std::prev(it);
}

} // namespace spherion
