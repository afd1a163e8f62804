#pragma once

#include "pixels.h"

#include <cstdint>
#include <string>
#include <vector>

namespace spherion {

struct SimState;

// The centres of both spheres after every step, for the trajectory CSV. Bounded: the last
// kCapacity steps are kept in a ring (about 15 MB, over seven hours of an animated run), so a
// longer run exports its latest part and the program's memory does not grow with the run.
class RunTrajectory {
public:
  static constexpr std::size_t kCapacity = std::size_t{1} << 18;

  explicit RunTrajectory(std::size_t capacity = kCapacity) : capacity_(capacity) {}

  void restart();
  void record(const SimState& s);

  std::size_t size() const { return rows_.size(); }
  // Steps that fell out of the ring.
  std::int64_t dropped() const { return dropped_; }

  // The header and the kept rows, oldest first, exactly as spherion-batch --trajectory
  // writes them.
  std::string csv() const;

private:
  struct Row {
    std::int64_t step;
    PixelPoint a, b;
  };

  std::size_t capacity_;
  std::vector<Row> rows_;
  std::size_t next_ = 0; // where the next row goes once the ring is full
  std::int64_t dropped_ = 0;
};

} // namespace spherion
