#include "model_file.h"
#include "sim_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace spherion {
namespace {

// A square pyramid: four points, a triangle and a quadrilateral.
constexpr const char* kSmallModel =
    "4,7,8\n"
    "100,0,-50\n"
    "0,100,0\n"
    "-100,0,0\n"
    "0,0,100\n"
    "2,9,9,9,9\n"
    "3,0,1,2,0\n"
    "4,0,1,2,3\n";

class ModelFileTest : public ::testing::Test {
protected:
  std::optional<ModelLoadError> load(const std::string& text)
  {
    std::istringstream in(text);
    return loadModelStream(in, "model.csv", s);
  }

  void expectCounts(int points, int faces) const
  {
    EXPECT_EQ(s.pointCountA, points);
    EXPECT_EQ(s.pointCountB, points);
    EXPECT_EQ(s.faceCountA, faces);
    EXPECT_EQ(s.faceCountB, faces);
  }

  SimState s;
};

TEST_F(ModelFileTest, EmptyOrBlankFileIsAnEmptyModel)
{
  for (const char* text : {"", "\n\n", "  \r\n\t\n"}) {
    SCOPED_TRACE(testing::Message() << "text: \"" << text << "\"");
    SimState fresh;
    std::istringstream in(text);
    EXPECT_FALSE(loadModelStream(in, "model.csv", fresh));
    EXPECT_EQ(fresh.pointCountA, 0);
    EXPECT_EQ(fresh.faceCountA, 0);
    EXPECT_EQ(fresh.pointCountB, 0);
    EXPECT_EQ(fresh.faceCountB, 0);
    EXPECT_EQ(fresh.modelScale, 0.5);
  }
}

TEST_F(ModelFileTest, ZeroPointCountGoesStraightToTheFaceHeader)
{
  ASSERT_FALSE(load("0,1,2\n0,3,4,5,6\n"));
  expectCounts(0, 0);
  EXPECT_EQ(s.modelPointsA[0][2], 1);
  EXPECT_EQ(s.modelFacesA[0][5], 6);
}

TEST_F(ModelFileTest, NegativeCountsReadNoRecords)
{
  // Were the point count taken as records, "-2,0,0,0,0" would be read as points.
  ASSERT_FALSE(load("-3,0,0\n-2,0,0,0,0\n"));
  expectCounts(-3, -2);
  EXPECT_EQ(s.modelFacesA[0][1], -2);

  // However negative, a count stays a small integer, and the header keeps what was read.
  SimState huge;
  std::istringstream in("-1e300,0,0\n0,0,0,0,0\n");
  ASSERT_FALSE(loadModelStream(in, "model.csv", huge));
  EXPECT_EQ(huge.pointCountA, -32768);
  EXPECT_EQ(huge.modelPointsA[0][1], -1e300);
}

TEST_F(ModelFileTest, ScalesPointsButNotTheHeader)
{
  ASSERT_FALSE(load(kSmallModel));
  expectCounts(4, 2);
  EXPECT_EQ(s.modelScale, 0.5);
  EXPECT_EQ(s.modelPointsA[1][1], 50);
  EXPECT_EQ(s.modelPointsA[1][2], 0);
  EXPECT_EQ(s.modelPointsA[1][3], -25);
  EXPECT_EQ(s.modelPointsA[0][1], 4);
  EXPECT_EQ(s.modelPointsA[0][2], 7);
  EXPECT_EQ(s.modelPointsA[0][3], 8);
}

TEST_F(ModelFileTest, SphereBGetsHeaderCountsAndFacesButNoPoints)
{
  ASSERT_FALSE(load(kSmallModel));
  for (std::size_t k = 1; k <= 3; ++k)
    EXPECT_EQ(s.modelPointsB[0][k], s.modelPointsA[0][k]);
  for (std::size_t i = 0; i <= 2; ++i)
    for (std::size_t k = 1; k <= 5; ++k)
      EXPECT_EQ(s.modelFacesB[i][k], s.modelFacesA[i][k]) << "row " << i << " column " << k;
  for (std::size_t i = 1; i <= 4; ++i)
    EXPECT_EQ(s.modelPointsB[i][1], 0);
}

TEST_F(ModelFileTest, TriangleKeepsItsUnusedFifthField)
{
  // 7 names no point, but a triangle never uses its fourth vertex.
  ASSERT_FALSE(load("3,0,0\n0,0,0\n1,0,0\n0,1,0\n1,0,0,0,0\n3,0,1,2,7\n"));
  EXPECT_EQ(s.modelFacesA[1][1], 3);
  EXPECT_EQ(s.modelFacesA[1][4], 2);
  EXPECT_EQ(s.modelFacesA[1][5], 7);
}

TEST_F(ModelFileTest, LineBreaksAreNotSignificant)
{
  SimState lines;
  std::istringstream in(kSmallModel);
  ASSERT_FALSE(loadModelStream(in, "lines.csv", lines));

  std::string oneLine = kSmallModel;
  for (char& c : oneLine)
    if (c == '\n')
      c = ',';
  oneLine.pop_back();
  ASSERT_FALSE(load(oneLine));
  expectCounts(4, 2);
  for (std::size_t i = 0; i <= 4; ++i)
    EXPECT_EQ(s.modelPointsA[i], lines.modelPointsA[i]) << "point row " << i;
  for (std::size_t i = 0; i <= 2; ++i)
    EXPECT_EQ(s.modelFacesA[i], lines.modelFacesA[i]) << "face row " << i;
}

TEST_F(ModelFileTest, ToleratesWindowsLineEndsByteOrderMarkBlanksAndTrailingText)
{
  std::string text = "\xEF\xBB\xBF";
  for (const char* c = kSmallModel; *c; ++c)
    text += *c == '\n' ? std::string(" \r\n\r\n") : std::string(1, *c);
  text += "anything after the last face is never read";
  ASSERT_FALSE(load(text));
  expectCounts(4, 2);
  EXPECT_EQ(s.modelFacesA[2][5], 3);
}

TEST_F(ModelFileTest, CountsRoundHalfToEven)
{
  // 2.5 points are 2 points, so the face header follows the second point.
  ASSERT_FALSE(load("2.5,0,0\n0,0,0\n1,1,1\n1.5,0,0,0,0\n3,0,1,1,0\n3,1,0,0,0\n"));
  expectCounts(2, 2);
}

TEST_F(ModelFileTest, ExactlyTheCapacityFits)
{
  std::ostringstream text;
  text << kModelCapacity << ",0,0\n";
  for (int i = 0; i < kModelCapacity; ++i)
    text << i << "," << -i << ",1\n";
  text << kModelCapacity << ",0,0,0,0\n";
  for (int i = 0; i < kModelCapacity; ++i)
    text << "4," << i << "," << (i + 1) % kModelCapacity << ",0,"
         << kModelCapacity - 1 << "\n";
  ASSERT_FALSE(load(text.str()));
  expectCounts(kModelCapacity, kModelCapacity);
  EXPECT_EQ(s.modelPointsA[kModelCapacity][1], (kModelCapacity - 1) * 0.5);
  EXPECT_EQ(s.modelFacesB[kModelCapacity][2], kModelCapacity - 1);
}

struct Malformed {
  const char* name;
  std::string text;
  ModelFault fault;
  int line, field;
  const char* says; // part of the message
};

void PrintTo(const Malformed& m, std::ostream* os)
{
  *os << m.name;
}

class MalformedModelTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedModelTest, IsReportedWithItsPlace)
{
  const Malformed& m = GetParam();
  SimState s;
  std::istringstream in(m.text);
  const std::optional<ModelLoadError> e = loadModelStream(in, "planets2.csv", s);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->fault, m.fault);
  EXPECT_EQ(e->line, m.line);
  EXPECT_EQ(e->field, m.field);
  EXPECT_NE(e->message.find("\"planets2.csv\""), std::string::npos) << e->message;
  EXPECT_NE(e->message.find(m.says), std::string::npos) << e->message;
  if (m.line > 0) {
    const std::string place =
        "line " + std::to_string(m.line) + ", field " + std::to_string(m.field);
    EXPECT_NE(e->message.find(place), std::string::npos) << e->message;
  }
  // Nothing half-loaded is left for the view to draw.
  EXPECT_EQ(s.pointCountA, 0);
  EXPECT_EQ(s.faceCountA, 0);
  EXPECT_EQ(s.pointCountB, 0);
  EXPECT_EQ(s.faceCountB, 0);
}

const std::string kTriangle = "3,0,0\n0,0,0\n1,0,0\n0,1,0\n";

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
        Malformed{"TrailingComma", kTriangle + "1,0,0,0,0,\n3,0,1,2,0\n", ModelFault::NotANumber,
                  5, 6, "an empty field in face 1 of 1"},
        Malformed{"FiveVertices", kTriangle + "1,0,0,0,0\n5,0,1,2,0\n",
                  ModelFault::BadVertexCount, 6, 1, "face 1 gives \"5\" as its number of vertices"},
        Malformed{"TwoVertices", kTriangle + "1,0,0,0,0\n2,0,1,2,0\n",
                  ModelFault::BadVertexCount, 6, 1, "a face has 3 or 4"},
        Malformed{"VertexEqualToPointCount", kTriangle + "1,0,0,0,0\n3,0,3,2,0\n",
                  ModelFault::BadVertexNumber, 6, 3,
                  "face 1 names point \"3\", but the points are numbered 0 to 2"},
        Malformed{"NegativeVertex", kTriangle + "1,0,0,0,0\n3,-1,1,2,0\n",
                  ModelFault::BadVertexNumber, 6, 2, "names point \"-1\""},
        Malformed{"QuadsFourthVertex", kTriangle + "1,0,0,0,0\n4,0,1,2,19999\n",
                  ModelFault::BadVertexNumber, 6, 5, "names point \"19999\""},
        Malformed{"FaceWithoutPoints", "0,0,0\n1,0,0,0,0\n3,0,0,0,0\n",
                  ModelFault::BadVertexNumber, 3, 2, "the model has no points"}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return info.param.name; });

TEST(ModelFile, MissingFileIsReportedByName)
{
  SimState s;
  const std::string path = "/nonexistent-folder/planets2.csv";
  const std::optional<ModelLoadError> e = loadModelFile(path, s);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->fault, ModelFault::CannotOpen);
  EXPECT_NE(e->message.find("\"" + path + "\" cannot be opened"), std::string::npos)
      << e->message;
  // The Japanese line comes first, then the English one.
  EXPECT_EQ(e->message.substr(0, e->message.find('\n')),
            "モデルファイル \"" + path + "\" を開けません。");
}

TEST(ModelFile, FolderIsNoModelFile)
{
  SimState s;
  const std::optional<ModelLoadError> e =
      loadModelFile(std::filesystem::temp_directory_path().string(), s);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->fault, ModelFault::CannotOpen);
  EXPECT_NE(e->message.find("it is a folder"), std::string::npos) << e->message;
}

TEST(ModelFile, ReadsAFileFromDisk)
{
  const auto path = std::filesystem::temp_directory_path() /
                    ("spherion-model-" + std::to_string(::testing::UnitTest::GetInstance()
                                                            ->random_seed()) +
                     ".csv");
  {
    std::ofstream out(path, std::ios::binary);
    out << kSmallModel;
  }
  SimState s;
  const std::optional<ModelLoadError> e = loadModelFile(path.string(), s);
  std::filesystem::remove(path);
  ASSERT_FALSE(e) << e->message;
  EXPECT_EQ(s.pointCountA, 4);
  EXPECT_EQ(s.faceCountB, 2);
}

} // namespace
} // namespace spherion
