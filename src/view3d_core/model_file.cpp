#include "model_file.h"

#include "field_reader.h"
#include "model_numbers.h"
#include "number_format.h"
#include "sim_state.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace spherion {

namespace {

// Any count below 1 means an empty model; the counts are 16-bit quantities, so a wildly
// negative one is held at the smallest of them instead of overflowing.
constexpr double kLowestCount = -32768;

std::string trimmed(const std::string& text)
{
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string inQuotes(const std::string& text)
{
  return "\"" + trimmed(text) + "\"";
}

// The program speaks Japanese first; the English line after this one gives the detail.
std::string japaneseLine(const std::string& fileName, const ModelLoadError& e)
{
  const std::string file = "モデルファイル \"" + fileName + "\" ";
  switch (e.fault) {
  case ModelFault::CannotOpen:
    return file + "を開けません。";
  case ModelFault::EndsEarly:
    return file + "が途中で終わっています。";
  case ModelFault::CountTooLarge:
  case ModelFault::NotANumber:
  case ModelFault::BadVertexCount:
  case ModelFault::BadVertexNumber:
    break;
  }
  return file + "の" + std::to_string(e.line) + "行目" + std::to_string(e.field) +
         "番目の値が不正です。";
}

class ModelReader {
public:
  ModelReader(std::istream& in, const std::string& fileName, SimState& s)
      : fields_(in), fileName_(fileName), s_(s)
  {
  }

  std::optional<ModelLoadError> read();

private:
  // The next field as a number; what names the record it belongs to, for the reports.
  bool number(double& out, const std::string& what);
  bool count(double& out, int& count, const char* name, const std::string& what);
  bool readFace(int i);
  bool fail(ModelFault fault, const std::string& what, bool atField = true);

  FieldReader fields_;
  const std::string& fileName_;
  SimState& s_;
  std::string text_;
  std::optional<ModelLoadError> error_;
};

bool ModelReader::fail(ModelFault fault, const std::string& what, bool atField)
{
  ModelLoadError e;
  e.fault = fault;
  e.message = "The model file \"" + fileName_ + "\" cannot be loaded: ";
  if (atField) {
    e.line = fields_.position().line;
    e.field = fields_.position().field;
    e.message += "line " + std::to_string(e.line) + ", field " + std::to_string(e.field) + ": ";
  }
  e.message = japaneseLine(fileName_, e) + "\n" + e.message + what + ".";
  error_ = std::move(e);
  return false;
}

bool ModelReader::number(double& out, const std::string& what)
{
  if (!fields_.next(text_)) {
    const int line = fields_.position().line;
    return fail(ModelFault::EndsEarly,
                "the file ends after line " + std::to_string(line) + ", before " + what +
                    " is complete",
                false);
  }
  const std::optional<double> value = readNumber(text_);
  if (!value)
    return fail(ModelFault::NotANumber,
                (trimmed(text_).empty() ? std::string("an empty field") : inQuotes(text_)) +
                    " in " + what + " is not a number");
  out = *value;
  return true;
}

bool ModelReader::count(double& out, int& count, const char* name, const std::string& what)
{
  if (!number(out, what))
    return false;
  const double whole = wholeNumber(out);
  if (whole > kModelCapacity)
    return fail(ModelFault::CountTooLarge, std::string("the ") + name + " count " +
                                               inQuotes(text_) + " is larger than " +
                                               std::to_string(kModelCapacity));
  count = static_cast<int>(std::max(whole, kLowestCount));
  return true;
}

bool ModelReader::readFace(int i)
{
  const std::string what = "face " + std::to_string(i) + " of " + std::to_string(s_.faceCountA);
  ModelFaceRow& row = s_.modelFacesA[static_cast<std::size_t>(i)];
  if (!number(row[1], what))
    return false;
  const double n = wholeNumber(row[1]);
  if (n != 3 && n != 4)
    return fail(ModelFault::BadVertexCount, "face " + std::to_string(i) + " gives " +
                                                inQuotes(text_) +
                                                " as its number of vertices; a face has 3 or 4");
  for (int k = 1; k <= 4; ++k) {
    if (!number(row[static_cast<std::size_t>(k + 1)], what))
      return false;
    if (k > n)
      continue; // a triangle's fourth vertex is present but never used
    const double p = wholeNumber(row[static_cast<std::size_t>(k + 1)]);
    if (p < 0 || p >= s_.pointCountA) {
      const std::string range = s_.pointCountA > 0
                                    ? "the points are numbered 0 to " +
                                          std::to_string(s_.pointCountA - 1)
                                    : "the model has no points";
      return fail(ModelFault::BadVertexNumber,
                  "face " + std::to_string(i) + " names point " + inQuotes(text_) + ", but " + range);
    }
  }
  return true;
}

std::optional<ModelLoadError> ModelReader::read()
{
  // A file of nothing but blank lines is as empty as one without a byte.
  if (!fields_.atEnd()) {
    ModelPointRow& pointHeader = s_.modelPointsA[0];
    if (!count(pointHeader[1], s_.pointCountA, "point", "the point header") ||
        !number(pointHeader[2], "the point header") || !number(pointHeader[3], "the point header"))
      return error_;

    for (int i = 1; i <= s_.pointCountA; ++i) {
      const std::string what = "point " + std::to_string(i) + " of " + std::to_string(s_.pointCountA);
      ModelPointRow& row = s_.modelPointsA[static_cast<std::size_t>(i)];
      for (std::size_t k = 1; k <= 3; ++k)
        if (!number(row[k], what))
          return error_;
    }

    ModelFaceRow& faceHeader = s_.modelFacesA[0];
    if (!count(faceHeader[1], s_.faceCountA, "face", "the face header"))
      return error_;
    for (std::size_t k = 2; k <= 5; ++k)
      if (!number(faceHeader[k], "the face header"))
        return error_;
    for (int i = 1; i <= s_.faceCountA; ++i)
      if (!readFace(i))
        return error_;
  }

  s_.modelScale = kModelScale;
  for (int i = 1; i <= s_.pointCountA; ++i)
    for (std::size_t k = 1; k <= 3; ++k)
      s_.modelPointsA[static_cast<std::size_t>(i)][k] *= s_.modelScale;

  s_.pointCountB = s_.pointCountA;
  for (std::size_t k = 1; k <= 3; ++k)
    s_.modelPointsB[0][k] = s_.modelPointsA[0][k];
  s_.faceCountB = s_.faceCountA;
  for (int i = 0; i <= s_.faceCountA; ++i)
    for (std::size_t k = 1; k <= 5; ++k)
      s_.modelFacesB[static_cast<std::size_t>(i)][k] = s_.modelFacesA[static_cast<std::size_t>(i)][k];
  return std::nullopt;
}

} // namespace

std::optional<ModelLoadError> loadModelStream(std::istream& in, const std::string& fileName,
                                              SimState& s)
{
  s.pointCountA = s.faceCountA = s.pointCountB = s.faceCountB = 0;
  std::optional<ModelLoadError> error = ModelReader(in, fileName, s).read();
  if (error)
    s.pointCountA = s.faceCountA = s.pointCountB = s.faceCountB = 0;
  return error;
}

std::optional<ModelLoadError> loadModelFile(const std::string& path, SimState& s)
{
  errno = 0;
  std::error_code ec;
  const bool folder = std::filesystem::is_directory(path, ec);
  std::ifstream in;
  if (!folder)
    in.open(path, std::ios::binary);
  if (folder || !in) {
    const std::string reason = folder       ? "it is a folder"
                               : errno != 0 ? std::strerror(errno)
                                            : "it cannot be read";
    s.pointCountA = s.faceCountA = s.pointCountB = s.faceCountB = 0;
    ModelLoadError e;
    e.fault = ModelFault::CannotOpen;
    e.message = japaneseLine(path, e) + "\nThe model file \"" + path +
                "\" cannot be opened: " + reason + ".";
    return e;
  }
  return loadModelStream(in, path, s);
}

} // namespace spherion
