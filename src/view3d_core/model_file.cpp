/*
 * Loads the wireframe model from a stream or a named file and leaves the record-by-record reading
 * to readModelRecords; both paths zero all four counts when loading fails.
 */
#include "model_file.h"

#include "core_text.h"
#include "model_reader.h"
#include "wireframe_model.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace spherion {

std::optional<ModelLoadError> loadModelStream(std::istream& in, const std::string& fileName,
                                              WireframeModel& m)
{
  // Resetting first means that nothing from an earlier model survives a successful load.
  m = WireframeModel{};
  std::optional<ModelLoadError> error = readModelRecords(in, fileName, m);
  if (error)
    m.pointCountA = m.faceCountA = m.pointCountB = m.faceCountB = 0;
  return error;
}

std::optional<ModelLoadError> loadModelFile(const std::string& path, WireframeModel& m)
{
  // Cleared so that a failed open is described by this call's errno and not by a stale one.
  errno = 0;
  std::error_code ec;
  // The folder check comes before opening; the error_code form reports trouble through ec instead
  // of throwing.
  const bool folder = std::filesystem::is_directory(path, ec);
  std::ifstream in;
  if (!folder)
    in.open(path, std::ios::binary);
  if (folder || !in) {
    const std::string reason = folder       ? SPHERION_TR("ModelFile", "it is a folder")
                               : errno != 0 ? std::string(std::strerror(errno))
                                            : SPHERION_TR("ModelFile", "it cannot be read");
    m.pointCountA = m.faceCountA = m.pointCountB = m.faceCountB = 0;
    ModelLoadError e;
    e.fault = ModelFault::CannotOpen;
    e.detail = fillIn(SPHERION_TR("ModelFile", "%1."), {reason});
    e.message = faultLine(path, e) + "\n" + e.detail;
    return e;
  }
  return loadModelStream(in, path, m);
}

} // namespace spherion
