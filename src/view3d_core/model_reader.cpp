/*
 * Parses a model file as a flat run of comma-separated numbers: a point header, the points, a face
 * header, then the faces. It fills sphere A's tables, then scales them and copies the counts and
 * faces to B. Every check reports through fail, which records the fault with its line and field
 * and returns false, so reading stops at the first fault.
 */
#include "model_reader.h"

#include "blank_trim.h"
#include "core_text.h"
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

// Reports show the field trimmed and in quotes, so stray blanks do not hide what was read.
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
  bool count(double& out, int& count, const char* tooLarge, const std::string& what);
  bool readPoints();
  bool readFaces();
  bool readFace(std::size_t i);
  bool checkVertex(std::size_t face, double vertex);
  void scaleAndCopyToB();
  bool fail(ModelFault fault, const std::string& what, bool atField = true);

  FieldReader fields_;
  const std::string& fileName_;
  WireframeModel& m_;
  // The last field read, which fault messages quote, so a check must fail before the next field is
  // taken.
  std::string text_;
  std::optional<ModelLoadError> error_;
};

bool ModelReader::fail(ModelFault fault, const std::string& what, bool atField)
{
  ModelLoadError e;
  e.fault = fault;
  // A fault at the end of the input passes false: line and field stay 0, and faultLine words it
  // without a place.
  if (atField) {
    e.line = fields_.position().line;
    e.field = fields_.position().field;
  }
  e.detail = fillIn(SPHERION_TR("ModelFile", "%1."), {what});
  e.message = faultLine(fileName_, e) + "\n" + e.detail;
  error_ = std::move(e);
  return false;
}

bool ModelReader::number(double& out, const std::string& what)
{
  if (!fields_.next(text_)) {
    // This is the line of the last field returned, the one the missing field should have followed.
    const int line = fields_.position().line;
    return fail(
        ModelFault::EndsEarly,
        fillIn(SPHERION_TR("ModelFile", "the file ends after line %1, before %2 is complete"),
               {std::to_string(line), what}),
        false);
  }
  const std::optional<double> value = readNumber(text_);
  if (!value)
    return fail(ModelFault::NotANumber,
                fillIn(SPHERION_TR("ModelFile", "%1 in %2 is not a number"),
                       {trimmedBlanks(text_).empty() ? SPHERION_TR("ModelFile", "an empty field")
                                                     : inQuotes(text_),
                        what}));
  out = *value;
  return true;
}

bool ModelReader::count(double& out, int& count, const char* tooLarge, const std::string& what)
{
  if (!number(out, what))
    return false;
  // Rounded half to even, so 2.5 counts as 2 and 3.5 as 4; only the upper limit is checked, and
  // out keeps the real with its fraction.
  const double whole = wholeNumber(out);
  if (whole > kModelCapacity)
    return fail(ModelFault::CountTooLarge,
                fillIn(tooLarge, {inQuotes(text_), std::to_string(kModelCapacity)}));
  // A count of -1e9 is held at -32768, so the int cast stays in range.
  count = static_cast<int>(std::max(whole, kLowestCount));
  return true;
}

bool ModelReader::readPoints()
{
  const std::string header = SPHERION_TR("ModelFile", "the point header");
  const std::string tooLarge = SPHERION_TR("ModelFile", "the point count %1 is larger than %2");
  ModelPointRow& row0 = m_.pointsA[0];
  if (!count(row0[1], m_.pointCountA, tooLarge.c_str(), header) || !number(row0[2], header) ||
      !number(row0[3], header))
    return false;
  sizePointTables(m_, m_.pointCountA);
  const std::string pattern = SPHERION_TR("ModelFile", "point %1 of %2");
  // Table row i holds point number i - 1, with x, y and z in columns 1 to 3.
  for (std::size_t i = 1; i <= modelRows(m_.pointCountA); ++i) {
    const std::string what = fillIn(pattern, {std::to_string(i), std::to_string(m_.pointCountA)});
    for (std::size_t k = 1; k <= 3; ++k)
      if (!number(m_.pointsA[i][k], what))
        return false;
  }
  return true;
}

bool ModelReader::readFaces()
{
  const std::string header = SPHERION_TR("ModelFile", "the face header");
  const std::string tooLarge = SPHERION_TR("ModelFile", "the face count %1 is larger than %2");
  ModelFaceRow& row0 = m_.facesA[0];
  if (!count(row0[1], m_.faceCountA, tooLarge.c_str(), header))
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
  const std::string what = fillIn(SPHERION_TR("ModelFile", "face %1 of %2"),
                                  {std::to_string(i), std::to_string(m_.faceCountA)});
  ModelFaceRow& row = m_.facesA[i];
  if (!number(row[1], what))
    return false;
  const double n = wholeNumber(row[1]);
  // The count is rounded first, so 3.4 passes as a triangle and 4.6 fails as 5.
  if (n != 3 && n != 4)
    return fail(ModelFault::BadVertexCount,
                fillIn(SPHERION_TR("ModelFile",
                                   "face %1 gives %2 as its number of vertices; a face has 3 or 4"),
                       {std::to_string(i), inQuotes(text_)}));
  // Four vertex fields are always read, so a triangle's line still needs a fourth number: with
  // five points, 3, 0, 1, 2, 7 loads because the 7 is not checked.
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
  // With 12 points, 11.4 rounds to 11 and passes; 11.6 rounds to 12 and fails.
  const double p = wholeNumber(vertex);
  if (p >= 0 && p < m_.pointCountA)
    return true;
  const std::string named =
      m_.pointCountA > 0
          ? fillIn(SPHERION_TR("ModelFile",
                               "face %1 names point %2, but the points are numbered 0 to %3"),
                   {std::to_string(face), inQuotes(text_), std::to_string(m_.pointCountA - 1)})
          : fillIn(SPHERION_TR("ModelFile", "face %1 names point %2, but the model has no points"),
                   {std::to_string(face), inQuotes(text_)});
  return fail(ModelFault::BadVertexNumber, named);
}

void ModelReader::scaleAndCopyToB()
{
  m_.scale = kModelScale;
  // Only point rows are scaled; the header row keeps its numbers and goes to B unchanged.
  for (std::size_t i = 1; i <= modelRows(m_.pointCountA); ++i)
    setPoint(m_.pointsA[i], pointOf(m_.pointsA[i]) * m_.scale);

  m_.pointCountB = m_.pointCountA;
  setPoint(m_.pointsB[0], pointOf(m_.pointsA[0])); // the header's three numbers
  m_.faceCountB = m_.faceCountA;
  // Rows from the header through the last face are copied, in columns 1 to 5; B's point rows are
  // not touched here.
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
  // An empty input also gets here, so scale is set and B's counts are copied with nothing read.
  scaleAndCopyToB();
  return std::nullopt;
}

} // namespace

std::string faultLine(const std::string& fileName, const ModelLoadError& e)
{
  // Opening and early-end faults have their own sentences without a place; every fault inside the
  // file names its line and field.
  switch (e.fault) {
  case ModelFault::CannotOpen:
    return fillIn(SPHERION_TR("ModelFile", "The model file \"%1\" cannot be opened."), {fileName});
  case ModelFault::EndsEarly:
    return fillIn(SPHERION_TR("ModelFile", "The model file \"%1\" ends too early."), {fileName});
  case ModelFault::CountTooLarge:
  case ModelFault::NotANumber:
  case ModelFault::BadVertexCount:
  case ModelFault::BadVertexNumber: break;
  }
  return fillIn(SPHERION_TR("ModelFile",
                            "The model file \"%1\" cannot be loaded: line %2, field %3 is wrong."),
                {fileName, std::to_string(e.line), std::to_string(e.field)});
}

std::optional<ModelLoadError> readModelRecords(std::istream& in, const std::string& fileName,
                                               WireframeModel& m)
{
  // A fresh reader on each call, so no error or field position carries over between loads.
  return ModelReader(in, fileName, m).read();
}

} // namespace spherion
