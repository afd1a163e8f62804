#pragma once

#include "model_file.h"

#include <istream>
#include <optional>
#include <string>

namespace spherion {

struct WireframeModel;

// The first line of every model error: the file, the fault and its place.
std::string faultLine(const std::string& fileName, const ModelLoadError& e);

// Reads the model's records from the fields of `in` into A's tables, checking the counts and
// vertex numbers as it goes, then scales the points and gives B the header, counts and faces.
// Stops at the first fault and reports it; the counts are then left as far as they were read.
std::optional<ModelLoadError> readModelRecords(std::istream& in, const std::string& fileName,
                                               WireframeModel& m);

} // namespace spherion
