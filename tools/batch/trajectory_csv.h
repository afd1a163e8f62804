#pragma once

#include "pixels.h"
#include "whole_file.h"

#include <cstdint>
#include <string>

namespace spherion::batch {

// The centres of both spheres after every step, as CSV: a header, then one row per step.
// Every number is the shortest text that reads back as the same double.
class TrajectoryWriter {
public:
  // Opens the file and writes the header; isOpen() tells whether it worked.
  explicit TrajectoryWriter(const std::string& path);

  bool isOpen() const { return file_.isOpen(); }
  // The errno of the first failure; 0 while everything worked.
  int error() const { return file_.error(); }
  void writeRow(std::int64_t step, const PixelPoint& posA, const PixelPoint& posB);

  // The file, to be put in place once the run is over.
  filewrite::WholeFile& file() { return file_; }

private:
  filewrite::WholeFile file_;
};

} // namespace spherion::batch
