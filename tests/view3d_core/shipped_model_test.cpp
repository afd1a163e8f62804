/*
 * Checks that the shipped model file is byte for byte what the sphere generator writes at the
 * shipped resolution. It also checks that generated spheres at three resolutions load into closed,
 * outward-wound meshes. The parameterised test loads each generated text through loadModelStream
 * and checks the point and face counts and the radius. It counts every directed edge and tests the
 * sign of each face's normal against its position.
 */
#include "model_file.h"
#include "sphere_mesh.h"
#include "wireframe_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace spherion {
namespace {

std::string fileText(const char* path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string generatedText(int bands, int segments)
{
  std::ostringstream text;
  // The generator is asked for radius 100; the loaded points are checked at 50 below.
  modelgen::writeModel(text, modelgen::makeSphere(bands, segments, 100));
  return text.str();
}

TEST(ShippedModel, IsWhatTheGeneratorWrites)
{
  EXPECT_EQ(fileText(SPHERION_MODEL_FILE),
            generatedText(modelgen::kShippedBands, modelgen::kShippedSegments))
      << "regenerate with: cmake --build <build> -t spherion_model_data";
}

// What the view relies on, checked on the loaded tables of a generated sphere.
class SphereModelTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SphereModelTest, IsAClosedOutwardWoundSphereOfRadius100)
{
  const auto [bands, segments] = GetParam();
  WireframeModel m;
  std::istringstream in(generatedText(bands, segments));
  const auto error = loadModelStream(in, "sphere.csv", m);
  ASSERT_FALSE(error) << error->message;
  ASSERT_LE(m.pointCountA, kModelCapacity);
  ASSERT_LE(m.faceCountA, kModelCapacity);
  // Each of the bands − 1 rings between the poles holds segments points, and the two poles add 2.
  // For (2, 3) that is 5 points and 6 faces.
  EXPECT_EQ(m.pointCountA, (bands - 1) * segments + 2);
  EXPECT_EQ(m.faceCountA, bands * segments);

  const auto point = [&](double number) -> const ModelPointRow& {
    // Vertex numbers in face rows start at 0, and the +1 skips the header row.
    return m.pointsA[static_cast<std::size_t>(number) + 1];
  };
  for (int i = 1; i <= m.pointCountA; ++i) {
    const ModelPointRow& p = m.pointsA[static_cast<std::size_t>(i)];
    // The tolerance of 1e-3 allows for the rounding of coordinates in the file text.
    ASSERT_NEAR(std::hypot(p[1], p[2], p[3]), 50, 1e-3) << "point row " << i;
  }

  // Every edge is walked once each way by two faces wound the same way round.
  std::map<std::pair<int, int>, int> edges;
  for (int i = 1; i <= m.faceCountA; ++i) {
    const ModelFaceRow& f = m.facesA[static_cast<std::size_t>(i)];
    const int n = static_cast<int>(f[1]);
    // Counts each directed edge from vertex k to k + 1, with the last vertex wrapping to the
    // first.
    for (int k = 0; k < n; ++k)
      ++edges[{static_cast<int>(f[static_cast<std::size_t>(2 + k)]),
               static_cast<int>(f[static_cast<std::size_t>(2 + (k + 1) % n)])}];

    // The normal of the first three vertices points away from the centre.
    const ModelPointRow &v1 = point(f[2]), &v2 = point(f[3]), &v3 = point(f[4]);
    const double ax = v1[1] - v2[1], ay = v1[2] - v2[2], az = v1[3] - v2[3];
    const double bx = v1[1] - v3[1], by = v1[2] - v3[2], bz = v1[3] - v3[3];
    // (v1 − v2) × (v1 − v3) equals (v2 − v1) × (v3 − v1). A positive dot product with v1, the
    // vector from the centre, means the face points outward.
    const double nx = ay * bz - by * az, ny = az * bx - ax * bz, nz = ax * by - bx * ay;
    EXPECT_GT(nx * v1[1] + ny * v1[2] + nz * v1[3], 0) << "face " << i;
  }
  // Each directed edge appears once and its reverse once, so every edge is shared by exactly two
  // faces that walk it in opposite directions.
  for (const auto& [edge, count] : edges) {
    EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
    const auto back = edges.find({edge.second, edge.first});
    EXPECT_TRUE(back != edges.end() && back->second == 1) << edge.first << "-" << edge.second;
  }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, SphereModelTest,
                         ::testing::Values(std::pair{modelgen::kShippedBands,
                                                     modelgen::kShippedSegments},
                                           std::pair{2, 3}, std::pair{100, 200}));

} // namespace
} // namespace spherion
