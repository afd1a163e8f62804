// Model files the program refuses: every fault is reported with its place, and nothing
// half-loaded is left behind.
#include "model_file.h"
#include "wireframe_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace spherion {
namespace {

// One refused model: the text, the fault kind, the line and field reported (0 and 0 when the text
// ends early, which gives no place), and a fragment the message must contain.
struct Malformed {
  const char* name;
  std::string text;
  ModelFault fault;
  int line, field;
  const char* says; // part of the message
};

// gtest prints a parameter with PrintTo; only the name is printed, so cases such as the 400-zero
// field do not flood failure output.
void PrintTo(const Malformed& m, std::ostream* os)
{
  *os << m.name;
}

class MalformedModelTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedModelTest, IsReportedWithItsPlace)
{
  const Malformed& m = GetParam();
  WireframeModel model;
  std::istringstream in(m.text);
  // The name passed is used only in the message, where it must appear in quotes.
  const std::optional<ModelLoadError> e = loadModelStream(in, "planets2.csv", model);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->fault, m.fault);
  EXPECT_EQ(e->line, m.line);
  EXPECT_EQ(e->field, m.field);
  EXPECT_NE(e->message.find("\"planets2.csv\""), std::string::npos) << e->message;
  EXPECT_NE(e->message.find(m.says), std::string::npos) << e->message;
  // The "line L, field F" text is checked only for faults that carry a place.
  if (m.line > 0) {
    const std::string place =
        "line " + std::to_string(m.line) + ", field " + std::to_string(m.field);
    EXPECT_NE(e->message.find(place), std::string::npos) << e->message;
  }
  // Nothing half-loaded is left for the view to draw.
  EXPECT_EQ(model.pointCountA, 0);
  EXPECT_EQ(model.faceCountA, 0);
  EXPECT_EQ(model.pointCountB, 0);
  EXPECT_EQ(model.faceCountB, 0);
}

const std::string kTriangle = "3,0,0\n0,0,0\n1,0,0\n0,1,0\n";

// The last argument names each instance after its case. "20000.6" is refused as larger than 20000
// and quoted as written, points are numbered from 0 to count − 1, and a quadrilateral's fifth
// field is checked as a vertex.
INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedModelTest,
    ::testing::Values(
        Malformed{"EndsInsidePoints", "3,0,0\n1,2,3\n4,5,6\n", ModelFault::EndsEarly, 0, 0,
                  "ends after line 3, before point 3 of 3 is complete"},
        Malformed{"EndsInsidePointHeader", "3,0", ModelFault::EndsEarly, 0, 0,
                  "before the point header is complete"},
        Malformed{"EndsBeforeFaceHeader", kTriangle, ModelFault::EndsEarly, 0, 0,
                  "before the face header is complete"},
        Malformed{"EndsInsideFaces", kTriangle + "2,0,0,0,0\n3,0,1,2,0\n3,0,1",
                  ModelFault::EndsEarly, 0, 0, "before face 2 of 2 is complete"},
        Malformed{"PointCountAboveCapacity", "20001,0,0\n", ModelFault::CountTooLarge, 1, 1,
                  "point count \"20001\" is larger than 20000"},
        Malformed{"FaceCountAboveCapacity", kTriangle + "20000.6,0,0,0,0\n",
                  ModelFault::CountTooLarge, 5, 1, "face count \"20000.6\" is larger than 20000"},
        Malformed{"WordInAPoint", "2,0,0\n1,x1,3\n", ModelFault::NotANumber, 2, 2,
                  "\"x1\" in point 1 of 2 is not a number"},
        Malformed{"WordAsFirstField", "points,0,0\n", ModelFault::NotANumber, 1, 1,
                  "\"points\" in the point header is not a number"},
        Malformed{"OverlongField", "2,0,0\n1" + std::string(400, '0') + ",2,3\n",
                  ModelFault::NotANumber, 2, 1, "0000...\" in point 1 of 2 is not a number"},
        Malformed{"EmptyField", "2,0,0\n1,,3\n", ModelFault::NotANumber, 2, 2,
                  "an empty field in point 1 of 2 is not a number"},
        Malformed{"TrailingComma", kTriangle + "1,0,0,0,0,\n3,0,1,2,0\n", ModelFault::NotANumber, 5,
                  6, "an empty field in face 1 of 1"},
        Malformed{"FiveVertices", kTriangle + "1,0,0,0,0\n5,0,1,2,0\n", ModelFault::BadVertexCount,
                  6, 1, "face 1 gives \"5\" as its number of vertices"},
        Malformed{"TwoVertices", kTriangle + "1,0,0,0,0\n2,0,1,2,0\n", ModelFault::BadVertexCount,
                  6, 1, "a face has 3 or 4"},
        Malformed{"VertexEqualToPointCount", kTriangle + "1,0,0,0,0\n3,0,3,2,0\n",
                  ModelFault::BadVertexNumber, 6, 3,
                  "face 1 names point \"3\", but the points are numbered 0 to 2"},
        Malformed{"NegativeVertex", kTriangle + "1,0,0,0,0\n3,-1,1,2,0\n",
                  ModelFault::BadVertexNumber, 6, 2, "names point \"-1\""},
        Malformed{"QuadsFourthVertex", kTriangle + "1,0,0,0,0\n4,0,1,2,19999\n",
                  ModelFault::BadVertexNumber, 6, 5, "names point \"19999\""},
        Malformed{"FaceWithoutPoints", "0,0,0\n1,0,0,0,0\n3,0,0,0,0\n", ModelFault::BadVertexNumber,
                  3, 2, "the model has no points"}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return info.param.name; });

TEST(ModelFile, MissingFileIsReportedByName)
{
  WireframeModel m;
  // A path under a folder that does not exist, so opening fails.
  const std::string path = "/nonexistent-folder/planets2.csv";
  const std::optional<ModelLoadError> e = loadModelFile(path, m);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->fault, ModelFault::CannotOpen);
  EXPECT_NE(e->message.find("\"" + path + "\" cannot be opened"), std::string::npos) << e->message;
  // The fault first, then why.
  EXPECT_EQ(e->message.substr(0, e->message.find('\n')),
            "The model file \"" + path + "\" cannot be opened.");
  // The message states the fault on its first line, and after the newline comes exactly the
  // `detail` text.
  EXPECT_EQ(e->message.substr(e->message.find('\n') + 1), e->detail);
}

TEST(ModelFile, FolderIsNoModelFile)
{
  WireframeModel m;
  // The temporary folder surely exists and is a folder, so opening it as a model is refused with
  // CannotOpen.
  const std::optional<ModelLoadError> e =
      loadModelFile(std::filesystem::temp_directory_path().string(), m);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->fault, ModelFault::CannotOpen);
  EXPECT_NE(e->message.find("it is a folder"), std::string::npos) << e->message;
}

} // namespace
} // namespace spherion
