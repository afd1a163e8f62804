/*
 * Tests how the model reader fills a WireframeModel from comma-separated text. The text holds a
 * point header, the point rows, a face header and face rows, each face giving a vertex count and
 * four vertex numbers. Row 0 of each table keeps its header as read. Points are multiplied by the
 * model's scale, and sphere B gets A's headers and faces but zeroed points. The cases cover empty
 * input, zero, negative and fractional counts, free line breaks, tolerated extra bytes, table
 * sizes, a model of exactly the capacity, and reading from disk.
 */
#include "model_file.h"
#include "wireframe_model.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace spherion {
namespace {

// A square pyramid: four points, a triangle and a quadrilateral.
constexpr const char* kSmallModel = "4,7,8\n"
                                    "100,0,-50\n"
                                    "0,100,0\n"
                                    "-100,0,0\n"
                                    "0,0,100\n"
                                    "2,9,9,9,9\n"
                                    "3,0,1,2,0\n"
                                    "4,0,1,2,3\n";

class ModelFileTest : public ::testing::Test {
protected:
  // Loads into the fixture's model `m`, which later loads in one test reuse.
  std::optional<ModelLoadError> load(const std::string& text)
  {
    std::istringstream in(text);
    return loadModelStream(in, "model.csv", m);
  }

  // Sphere A and sphere B must report the same counts.
  void expectCounts(int points, int faces) const
  {
    EXPECT_EQ(m.pointCountA, points);
    EXPECT_EQ(m.pointCountB, points);
    EXPECT_EQ(m.faceCountA, faces);
    EXPECT_EQ(m.faceCountB, faces);
  }

  WireframeModel m;
};

TEST_F(ModelFileTest, EmptyOrBlankFileIsAnEmptyModel)
{
  // Empty and whitespace-only texts give no error, zero counts and the default scale of 0.5.
  for (const char* text : {"", "\n\n", "  \r\n\t\n"}) {
    SCOPED_TRACE(testing::Message() << "text: \"" << text << "\"");
    WireframeModel fresh;
    std::istringstream in(text);
    EXPECT_FALSE(loadModelStream(in, "model.csv", fresh));
    EXPECT_EQ(fresh.pointCountA, 0);
    EXPECT_EQ(fresh.faceCountA, 0);
    EXPECT_EQ(fresh.pointCountB, 0);
    EXPECT_EQ(fresh.faceCountB, 0);
    EXPECT_EQ(fresh.scale, 0.5);
  }
}

TEST_F(ModelFileTest, ZeroPointCountGoesStraightToTheFaceHeader)
{
  // With a count of 0 no point rows are read, so the second line is the face header; both headers
  // stay in row 0.
  ASSERT_FALSE(load("0,1,2\n0,3,4,5,6\n"));
  expectCounts(0, 0);
  EXPECT_EQ(m.pointsA[0][2], 1);
  EXPECT_EQ(m.facesA[0][5], 6);
}

TEST_F(ModelFileTest, NegativeCountsReadNoRecords)
{
  // Were the point count taken as records, "-2,0,0,0,0" would be read as points.
  ASSERT_FALSE(load("-3,0,0\n-2,0,0,0,0\n"));
  // The header's first field is the count itself, so row 0 of the faces holds -2.
  expectCounts(-3, -2);
  EXPECT_EQ(m.facesA[0][1], -2);

  // However negative, a count stays a small integer, and the header keeps what was read.
  WireframeModel huge;
  std::istringstream in("-1e300,0,0\n0,0,0,0,0\n");
  ASSERT_FALSE(loadModelStream(in, "model.csv", huge));
  // The count is clamped to -32768, while row 0 keeps the -1e300 as read.
  EXPECT_EQ(huge.pointCountA, -32768);
  EXPECT_EQ(huge.pointsA[0][1], -1e300);
}

TEST_F(ModelFileTest, ScalesPointsButNotTheHeader)
{
  ASSERT_FALSE(load(kSmallModel));
  expectCounts(4, 2);
  EXPECT_EQ(m.scale, 0.5);
  // At scale 0.5, the row (100, 0, -50) becomes (50, 0, -25), but header row 0 stays (4, 7, 8).
  EXPECT_EQ(m.pointsA[1][1], 50);
  EXPECT_EQ(m.pointsA[1][2], 0);
  EXPECT_EQ(m.pointsA[1][3], -25);
  EXPECT_EQ(m.pointsA[0][1], 4);
  EXPECT_EQ(m.pointsA[0][2], 7);
  EXPECT_EQ(m.pointsA[0][3], 8);
}

TEST_F(ModelFileTest, SphereBGetsHeaderCountsAndFacesButNoPoints)
{
  ASSERT_FALSE(load(kSmallModel));
  for (std::size_t k = 1; k <= 3; ++k)
    EXPECT_EQ(m.pointsB[0][k], m.pointsA[0][k]);
  for (std::size_t i = 0; i <= 2; ++i)
    for (std::size_t k = 1; k <= 5; ++k)
      EXPECT_EQ(m.facesB[i][k], m.facesA[i][k]) << "row " << i << " column " << k;
  // Point rows 1 to 4 of B are zero; only A's points are filled.
  for (std::size_t i = 1; i <= 4; ++i)
    EXPECT_EQ(m.pointsB[i][1], 0);
}

TEST_F(ModelFileTest, TriangleKeepsItsUnusedFifthField)
{
  // 7 names no point, but a triangle never uses its fourth vertex.
  ASSERT_FALSE(load("3,0,0\n0,0,0\n1,0,0\n0,1,0\n1,0,0,0,0\n3,0,1,2,7\n"));
  EXPECT_EQ(m.facesA[1][1], 3);
  EXPECT_EQ(m.facesA[1][4], 2);
  EXPECT_EQ(m.facesA[1][5], 7);
}

TEST_F(ModelFileTest, LineBreaksAreNotSignificant)
{
  WireframeModel lines;
  std::istringstream in(kSmallModel);
  ASSERT_FALSE(loadModelStream(in, "lines.csv", lines));

  // Every newline becomes a comma and the final one is dropped; the tables must match those read
  // with newlines.
  std::string oneLine = kSmallModel;
  for (char& c : oneLine)
    if (c == '\n')
      c = ',';
  oneLine.pop_back();
  ASSERT_FALSE(load(oneLine));
  expectCounts(4, 2);
  for (std::size_t i = 0; i <= 4; ++i)
    EXPECT_EQ(m.pointsA[i], lines.pointsA[i]) << "point row " << i;
  for (std::size_t i = 0; i <= 2; ++i)
    EXPECT_EQ(m.facesA[i], lines.facesA[i]) << "face row " << i;
}

TEST_F(ModelFileTest, ToleratesWindowsLineEndsByteOrderMarkBlanksAndTrailingText)
{
  std::string text = "\xEF\xBB\xBF";
  for (const char* c = kSmallModel; *c; ++c)
    text += *c == '\n' ? std::string(" \r\n\r\n") : std::string(1, *c);
  text += "anything after the last face is never read";
  ASSERT_FALSE(load(text));
  expectCounts(4, 2);
  EXPECT_EQ(m.facesA[2][5], 3);
}

TEST_F(ModelFileTest, CountsRoundHalfToEven)
{
  // 2.5 points are 2 points, so the face header follows the second point.
  ASSERT_FALSE(load("2.5,0,0\n0,0,0\n1,1,1\n1.5,0,0,0,0\n3,0,1,1,0\n3,1,0,0,0\n"));
  expectCounts(2, 2);
}

// The tables hold the model read, not the capacity: a view of the shipped sphere keeps a
// few hundred rows, not twenty thousand. Row 1 is always there for the drawing to compare.
TEST_F(ModelFileTest, TablesHoldJustTheModelRead)
{
  ASSERT_FALSE(load(kSmallModel));
  // Each table has its count plus one rows, row 0 being the header.
  EXPECT_EQ(m.pointsA.size(), 5u);
  EXPECT_EQ(m.pointsB.size(), 5u);
  EXPECT_EQ(m.facesA.size(), 3u);
  EXPECT_EQ(m.facesB.size(), 3u);
  // Empty, zero and negative counts still leave two rows in each table, with row 1 all zeros.
  for (const char* empty : {"", "0,0,0\n0,0,0,0,0\n", "-4,0,0\n-1,0,0,0,0\n"}) {
    ASSERT_FALSE(load(empty)) << empty;
    EXPECT_EQ(m.pointsA.size(), 2u) << empty;
    EXPECT_EQ(m.facesB.size(), 2u) << empty;
    EXPECT_EQ(m.pointsB[1], ModelPointRow{}) << empty;
  }
}

TEST_F(ModelFileTest, ExactlyTheCapacityFits)
{
  std::ostringstream text;
  text << kModelCapacity << ",0,0\n";
  for (int i = 0; i < kModelCapacity; ++i)
    text << i << "," << -i << ",1\n";
  text << kModelCapacity << ",0,0,0,0\n";
  for (int i = 0; i < kModelCapacity; ++i)
    text << "4," << i << "," << (i + 1) % kModelCapacity << ",0," << kModelCapacity - 1 << "\n";
  ASSERT_FALSE(load(text.str()));
  expectCounts(kModelCapacity, kModelCapacity);
  EXPECT_EQ(m.pointsA[kModelCapacity][1], (kModelCapacity - 1) * 0.5);
  EXPECT_EQ(m.facesB[kModelCapacity][2], kModelCapacity - 1);
}

TEST(ModelFile, ReadsAFileFromDisk)
{
  const auto path = std::filesystem::temp_directory_path() /
                    ("spherion-model-" +
                     std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".csv");
  {
    // Binary mode writes the newlines unchanged.
    std::ofstream out(path, std::ios::binary);
    out << kSmallModel;
  }
  WireframeModel m;
  const std::optional<ModelLoadError> e = loadModelFile(path.string(), m);
  // The file is removed before the assertions, so a failure does not leave it behind.
  std::filesystem::remove(path);
  // The message is streamed only when the assertion fails, which is when `e` holds an error.
  ASSERT_FALSE(e) << e->message;
  EXPECT_EQ(m.pointCountA, 4);
  EXPECT_EQ(m.faceCountB, 2);
}

} // namespace
} // namespace spherion
