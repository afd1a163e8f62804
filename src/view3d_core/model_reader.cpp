#include "model_reader.h"

#include "blank_trim.h"
#include "field_reader.h"
#include "model_numbers.h"
#include "number_format.h"
#include "wireframe_model.h"

#include <algorithm>

namespace spherion {

namespace {

// Any count below 1 means an empty model; the counts are 16-bit quantities, so a wildly
// negative one is held at the smallest of them instead of overflowing.
constexpr double kLowestCount = -32768;

std::string inQuotes(const std::string& text)
{
  return "\"" + trimmedBlanks(text) + "\"";
}

class ModelReader {
public:
  ModelReader(std::istream& in, const std::string& fileName, WireframeModel& m)
      : fields_(in), fileName_(fileName), m_(m)
  {}

  std::optional<ModelLoadError> read();

private:
  // The next field as a number; what names the record it belongs to, for the reports.
  bool number(double& out, const std::string& what);
  bool count(double& out, int& count, const char* name, const std::string& what);
  bool readPoints();
  bool readFaces();
  bool readFace(std::size_t i);
  bool checkVertex(std::size_t face, double vertex);
  void scaleAndCopyToB();
  bool fail(ModelFault fault, const std::string& what, bool atField = true);

  FieldReader fields_;
  const std::string& fileName_;
  WireframeModel& m_;
  std::string text_;
  std::optional<ModelLoadError> error_;
};

bool ModelReader::fail(ModelFault fault, const std::string& what, bool atField)
{
  ModelLoadError e;
  e.fault = fault;
  e.detail = "The model file \"" + fileName_ + "\" cannot be loaded: ";
  if (atField) {
    e.line = fields_.position().line;
    e.field = fields_.position().field;
    e.detail += "line " + std::to_string(e.line) + ", field " + std::to_string(e.field) + ": ";
  }
  e.detail += what + ".";
  e.message = japaneseFaultLine(fileName_, e) + "\n" + e.detail;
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
                (trimmedBlanks(text_).empty() ? std::string("an empty field") : inQuotes(text_)) +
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

bool ModelReader::readPoints()
{
  const std::string header = "the point header";
  ModelPointRow& row0 = m_.pointsA[0];
  if (!count(row0[1], m_.pointCountA, "point", header) || !number(row0[2], header) ||
      !number(row0[3], header))
    return false;
  sizePointTables(m_, m_.pointCountA);
  const std::string of = " of " + std::to_string(m_.pointCountA);
  for (std::size_t i = 1; i <= modelRows(m_.pointCountA); ++i) {
    const std::string what = "point " + std::to_string(i) + of;
    for (std::size_t k = 1; k <= 3; ++k)
      if (!number(m_.pointsA[i][k], what))
        return false;
  }
  return true;
}

bool ModelReader::readFaces()
{
  const std::string header = "the face header";
  ModelFaceRow& row0 = m_.facesA[0];
  if (!count(row0[1], m_.faceCountA, "face", header))
    return false;
  for (std::size_t k = 2; k <= 5; ++k)
    if (!number(row0[k], header))
      return false;
  sizeFaceTables(m_, m_.faceCountA);
  for (std::size_t i = 1; i <= modelRows(m_.faceCountA); ++i)
    if (!readFace(i))
      return false;
  return true;
}

bool ModelReader::readFace(std::size_t i)
{
  const std::string what = "face " + std::to_string(i) + " of " + std::to_string(m_.faceCountA);
  ModelFaceRow& row = m_.facesA[i];
  if (!number(row[1], what))
    return false;
  const double n = wholeNumber(row[1]);
  if (n != 3 && n != 4)
    return fail(ModelFault::BadVertexCount, "face " + std::to_string(i) + " gives " +
                                                inQuotes(text_) +
                                                " as its number of vertices; a face has 3 or 4");
  for (std::size_t k = 1; k <= 4; ++k) {
    if (!number(row[k + 1], what))
      return false;
    // A triangle's fourth vertex is present but never used.
    if (static_cast<double>(k) <= n && !checkVertex(i, row[k + 1]))
      return false;
  }
  return true;
}

// The vertex number just read names one of the model's points.
bool ModelReader::checkVertex(std::size_t face, double vertex)
{
  const double p = wholeNumber(vertex);
  if (p >= 0 && p < m_.pointCountA)
    return true;
  const std::string range =
      m_.pointCountA > 0 ? "the points are numbered 0 to " + std::to_string(m_.pointCountA - 1)
                         : "the model has no points";
  return fail(ModelFault::BadVertexNumber, "face " + std::to_string(face) + " names point " +
                                               inQuotes(text_) + ", but " + range);
}

void ModelReader::scaleAndCopyToB()
{
  m_.scale = kModelScale;
  for (std::size_t i = 1; i <= modelRows(m_.pointCountA); ++i)
    setPoint(m_.pointsA[i], pointOf(m_.pointsA[i]) * m_.scale);

  m_.pointCountB = m_.pointCountA;
  setPoint(m_.pointsB[0], pointOf(m_.pointsA[0])); // the header's three numbers
  m_.faceCountB = m_.faceCountA;
  for (int i = 0; i <= m_.faceCountA; ++i) {
    const auto row = static_cast<std::size_t>(i);
    for (std::size_t k = 1; k <= 5; ++k)
      m_.facesB[row][k] = m_.facesA[row][k];
  }
}

std::optional<ModelLoadError> ModelReader::read()
{
  // A file of nothing but blank lines is as empty as one without a byte.
  if (!fields_.atEnd() && !(readPoints() && readFaces()))
    return error_;
  scaleAndCopyToB();
  return std::nullopt;
}

} // namespace

std::string japaneseFaultLine(const std::string& fileName, const ModelLoadError& e)
{
  const std::string file = "モデルファイル \"" + fileName + "\" ";
  switch (e.fault) {
  case ModelFault::CannotOpen: return file + "を開けません。";
  case ModelFault::EndsEarly: return file + "が途中で終わっています。";
  case ModelFault::CountTooLarge:
  case ModelFault::NotANumber:
  case ModelFault::BadVertexCount:
  case ModelFault::BadVertexNumber: break;
  }
  return file + "の" + std::to_string(e.line) + "行目" + std::to_string(e.field) +
         "番目の値が不正です。";
}

std::optional<ModelLoadError> readModelRecords(std::istream& in, const std::string& fileName,
                                               WireframeModel& m)
{
  return ModelReader(in, fileName, m).read();
}

} // namespace spherion
