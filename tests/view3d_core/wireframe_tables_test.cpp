#include "wireframe_tables.h"

#include <gtest/gtest.h>

namespace spherion {
namespace {

// One face over freely placed points, classified as the renderer does.
class FaceClassTest : public ::testing::Test {
protected:
  FaceClassTest() : points(kModelCapacity + 1), faces(kModelCapacity + 1) {}

  void setPoint(int number, double x, double y, double z)
  {
    points[static_cast<std::size_t>(number + 1)] = {0, x, y, z};
  }

  double classify(std::array<double, 4> vertices, int vertexCount = 3)
  {
    faces[1] = {
        0, static_cast<double>(vertexCount), vertices[0], vertices[1], vertices[2], vertices[3], 0,
        0};
    loadModel(tables, points, 4, faces, 1);
    classifyFaces(tables);
    return tables.wfFaces[1][6];
  }

  std::vector<ModelPointRow> points;
  std::vector<ModelFaceRow> faces;
  WireframeTables tables;
};

TEST_F(FaceClassTest, CounterClockwiseOnScreenFacesTheViewer)
{
  setPoint(0, 0, 0, 0);
  setPoint(1, 10, 0, 0);
  setPoint(2, 0, 10, 0);
  EXPECT_EQ(classify({0, 1, 2, 0}), 0);
  EXPECT_EQ(classify({0, 2, 1, 0}), 1);
}

TEST_F(FaceClassTest, TiltedFacesFollowTheSignOfTheirNormalsDepth)
{
  // However steep the face, only the sign of its normal's depth decides.
  setPoint(0, 0, 0, 0);
  setPoint(1, 10, 0, 0);
  for (double z : {-1000.0, -5.0, 5.0, 1000.0}) {
    setPoint(2, 0, 10, z);
    EXPECT_EQ(classify({0, 1, 2, 0}), 0) << "z " << z;
  }
  setPoint(2, 0, 0.001, -10);
  EXPECT_EQ(classify({0, 1, 2, 0}), 0);
  setPoint(2, 0, -0.001, -10);
  EXPECT_EQ(classify({0, 1, 2, 0}), 1);
}

TEST_F(FaceClassTest, EdgeOnAndZeroNormalFacesAreDrawn)
{
  // In the x-z plane: the normal lies along y, exactly 90 degrees from the viewer.
  setPoint(0, 0, 0, 0);
  setPoint(1, 10, 0, 0);
  setPoint(2, 0, 0, 10);
  EXPECT_EQ(classify({0, 1, 2, 0}), 0);
  EXPECT_EQ(classify({0, 2, 1, 0}), 0);
  // Three points on one line, and three times the same point.
  setPoint(2, 20, 0, 0);
  EXPECT_EQ(classify({0, 1, 2, 0}), 0);
  EXPECT_EQ(classify({1, 1, 1, 0}), 0);
}

TEST_F(FaceClassTest, LoadKeepsRowsAboveTheCountsAndTakesCapacityAtMost)
{
  WireframeTables t;
  std::vector<ModelPointRow> big(kModelCapacity + 1, ModelPointRow{0, 1, 2, 3});
  std::vector<ModelFaceRow> bigFaces(kModelCapacity + 1, ModelFaceRow{0, 4, 0, 1, 2, 3, 0, 0});
  loadModel(t, big, 3, bigFaces, 2);
  EXPECT_EQ(t.wfPoints[0][1], 3);
  EXPECT_EQ(t.wfFaces[0][1], 2);
  EXPECT_EQ(t.wfPoints[3][3], 3);
  EXPECT_EQ(t.wfPoints[4][3], 0);
  EXPECT_EQ(t.wfFaces[2][5], 3);
  EXPECT_EQ(t.wfFaces[3][5], 0);

  std::vector<ModelPointRow> other(kModelCapacity + 1, ModelPointRow{0, 7, 7, 7});
  loadModel(t, other, 1, bigFaces, 1);
  EXPECT_EQ(t.wfPoints[1][1], 7);
  EXPECT_EQ(t.wfPoints[2][1], 1); // left by the earlier load
  EXPECT_EQ(t.wfPointCount, 1);

  loadModel(t, other, kModelCapacity + 5, bigFaces, -3);
  EXPECT_EQ(t.wfPoints[kModelCapacity][1], 7);
  EXPECT_EQ(t.wfFaceCount, -3);
}

TEST_F(FaceClassTest, VertexRowsStayInsideTheTables)
{
  setPoint(0, 0, 0, 0);
  setPoint(1, 10, 0, 0);
  setPoint(2, 0, 10, 0);
  setPoint(3, 10, 10, 0);
  std::array<std::size_t, 4> rows{};
  classify({0, 1, 3, 2}, 4);
  ASSERT_EQ(faceVertexRows(tables, 1, rows), 4);
  EXPECT_EQ(rows, (std::array<std::size_t, 4>{1, 2, 4, 3}));

  // Faces the model file can never hold are left out rather than read outside.
  classify({0, 1, 2, 0}, 5);
  EXPECT_EQ(faceVertexRows(tables, 1, rows), 0);
  EXPECT_EQ(classify({0, 1, kModelCapacity, 0}), 1);
  EXPECT_EQ(faceVertexRows(tables, 1, rows), 0);
  EXPECT_EQ(classify({-2, 1, 2, 0}), 1);
  // -1 names the header row, which lies inside the tables.
  classify({-1, 1, 2, 0});
  ASSERT_EQ(faceVertexRows(tables, 1, rows), 3);
  EXPECT_EQ(rows[0], 0u);
}

} // namespace
} // namespace spherion
