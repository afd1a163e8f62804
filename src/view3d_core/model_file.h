#pragma once

#include <istream>
#include <optional>
#include <string>

namespace spherion {

struct WireframeModel;

// The file every start-up loads the wireframe model from.
inline constexpr const char* kModelFileName = "planets2.csv";

// Model units per file unit: the file's sphere of radius 100 is held with radius 50.
inline constexpr double kModelScale = 0.5;

enum class ModelFault {
  CannotOpen,
  EndsEarly,       // the file ends before its counts are met
  CountTooLarge,   // a point or face count above the tables' capacity
  NotANumber,      // a field that does not read as a number (an empty field included)
  BadVertexCount,  // a face with other than 3 or 4 vertices
  BadVertexNumber, // a vertex number outside 0 to the point count - 1
};

// Why a model file could not be loaded. The message names the file, the fault and, for
// a fault inside the file, its line and field on its first line and the detail on the
// second, in the language in place (see core_text.h).
struct ModelLoadError {
  ModelFault fault = ModelFault::CannotOpen;
  int line = 0;        // 0 when the fault has no place in the file
  int field = 0;       // the field within that line, from 1
  std::string message; // the fault's line, then the detail's
  std::string detail;  // the detail's line alone
};

// Reads a model file into sphere A's tables, made anew to the model's size, scales it and
// gives sphere B the same counts and faces (B's points are placed by each collision scene).
// An empty file is an empty model. On failure all four counts are 0 and the error says what
// is wrong and where; the file's name is used only in that text. Vertex numbers are checked
// here, once, so that the renderer never reads outside its tables.
std::optional<ModelLoadError> loadModelFile(const std::string& path, WireframeModel& m);

// The same from any stream; fileName only names the source in an error.
std::optional<ModelLoadError> loadModelStream(std::istream& in, const std::string& fileName,
                                              WireframeModel& m);

} // namespace spherion
