#pragma once

#include "mag_vector.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace spherion::batch {

// The centres of both spheres after every step, as CSV: a header, then one row per step.
// Every number is the shortest text that reads back as the same double.
class TrajectoryWriter {
public:
  // Creates (or truncates) the file and writes the header; isOpen() tells whether it worked.
  explicit TrajectoryWriter(const std::string& path);

  bool isOpen() const { return open_; }
  void writeRow(std::int64_t step, const MagVector& posA, const MagVector& posB);

  // Flushes and closes; false when anything could not be written.
  bool finish();

private:
  std::ofstream out_;
  bool open_ = false;
};

} // namespace spherion::batch
