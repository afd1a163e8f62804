#include "scene_capture.h"
#include "scene_fixture.h"
#include "scene_rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace spherion {
namespace {

using testing_support::collisionStep;
using testing_support::kSurfaceHalf;

std::string shippedModel()
{
  std::ifstream in(SPHERION_MODEL_FILE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

double distance(const MagVector& p, const MagVector& q)
{
  return std::hypot(p[1] - q[1], p[2] - q[2], p[3] - q[3]);
}

void expectPoint(const MagVector& p, double x, double y, double z)
{
  EXPECT_NEAR(p[1], x, 1e-9);
  EXPECT_NEAR(p[2], y, 1e-9);
  EXPECT_NEAR(p[3], z, 1e-9);
}

class SceneCaptureTest : public ::testing::Test {
protected:
  void SetUp() override { testing_support::startUp(s, scene, shippedModel()); }
  SimState s;
  CollisionScene scene;
};

TEST_F(SceneCaptureTest, ResetsTheViewAndLaysOutTheAxes)
{
  scene.viewZoom = 3;
  scene.viewPanX = 7;
  scene.viewPanY = -7;
  scene.lastMouseValid = true;
  captureScene(scene, s, collisionStep(s), kSurfaceHalf);
  EXPECT_EQ(scene.viewZoom, 0.5);
  EXPECT_EQ(scene.viewPanX, 0);
  EXPECT_EQ(scene.viewPanY, 0);
  EXPECT_FALSE(scene.lastMouseValid);
  // Half the 365-pixel surface less 50.
  const double l = 132.5;
  expectPoint(scene.axisX[1], -l, 0, 0);
  expectPoint(scene.axisX[2], l, 0, 0);
  expectPoint(scene.axisY[1], 0, l, 0);
  expectPoint(scene.axisY[2], 0, -l, 0);
  expectPoint(scene.axisZ[1], 0, 0, -l);
  expectPoint(scene.axisZ[2], 0, 0, l);
}

TEST_F(SceneCaptureTest, ReturnsTheSpeedsAndKeepsTheBackDisplacementLength)
{
  const ImpactSpeeds speeds = captureScene(scene, s, collisionStep(s), kSurfaceHalf);
  EXPECT_EQ(speeds.beforeA, 50);
  EXPECT_EQ(speeds.beforeB, 0.5);
  EXPECT_EQ(speeds.afterA, 30);
  EXPECT_EQ(speeds.afterB, 40);
  EXPECT_DOUBLE_EQ(scene.pathA[0][0], 15);
  EXPECT_DOUBLE_EQ(scene.pathB[0][0], 0.15);
}

TEST_F(SceneCaptureTest, PlacesBsCopyTouchingAs)
{
  captureScene(scene, s, collisionStep(s), kSurfaceHalf);
  // The centres are 20 world units apart at contact; 10 world units are 50 model units.
  expectPoint(scene.modelOffsetB, -60, -80, 0);
  EXPECT_DOUBLE_EQ(distance(scene.modelOffsetB, MagVector{}), 100);
  ASSERT_GT(scene.model.pointCountB, 0);
  for (std::size_t i = 1; i <= static_cast<std::size_t>(scene.model.pointCountB); ++i)
    for (std::size_t j = 1; j <= 3; ++j)
      ASSERT_EQ(scene.model.pointsB[i][j], scene.model.pointsA[i][j] + scene.modelOffsetB[j]) << i;
}

TEST_F(SceneCaptureTest, PathsRun150UnitsFromEachCentre)
{
  captureScene(scene, s, collisionStep(s), kSurfaceHalf);
  expectPoint(scene.pathA[1], 0, 0, 0);
  expectPoint(scene.pathB[1], -60, -80, 0);
  // Back toward where each sphere started the step, then along its new direction.
  expectPoint(scene.pathA[2], -150, 0, 0);
  expectPoint(scene.pathA[3], 0, 150, 0);
  expectPoint(scene.pathB[2], -60, -80 - 150, 0);
  expectPoint(scene.pathB[3], -60 - 150, -80, 0);
  for (const auto* path : {&scene.pathA, &scene.pathB}) {
    EXPECT_DOUBLE_EQ(distance((*path)[2], (*path)[1]), 150);
    EXPECT_DOUBLE_EQ(distance((*path)[3], (*path)[1]), 150);
  }
  EXPECT_TRUE(hasBeforeLine(scene, true));
  EXPECT_TRUE(hasBeforeLine(scene, false));
}

TEST_F(SceneCaptureTest, SphereThatStoodStillHasNoBeforeLineAndNoNaN)
{
  StepResult step = collisionStep(s);
  step.prevB = s.posB;
  captureScene(scene, s, step, kSurfaceHalf);
  EXPECT_EQ(scene.pathB[0][0], 0);
  EXPECT_FALSE(hasBeforeLine(scene, false));
  EXPECT_TRUE(hasBeforeLine(scene, true));
  expectPoint(scene.pathB[2], -60, -80, 0);
  for (const MagVector& p : scene.pathB)
    for (double v : p)
      EXPECT_TRUE(std::isfinite(v));
}

TEST_F(SceneCaptureTest, LaterCaptureRebuildsAllButAsOrientation)
{
  captureScene(scene, s, collisionStep(s), kSurfaceHalf);
  turnScene(scene, Rotation(Axis::X, 0.7), Rotation(Axis::Y, -0.4));
  scene.viewZoom = 2;
  scene.viewPanX = 10;
  const std::vector<ModelPointRow> turnedA = scene.model.pointsA;
  ASSERT_NE(turnedA[1], ModelPointRow({0, 0, 50, 0})); // the north pole has moved

  captureScene(scene, s, collisionStep(s), kSurfaceHalf);
  EXPECT_EQ(scene.model.pointsA, turnedA);
  EXPECT_EQ(scene.viewZoom, 0.5);
  EXPECT_EQ(scene.viewPanX, 0);
  expectPoint(scene.axisX[2], 132.5, 0, 0);
  expectPoint(scene.pathA[2], -150, 0, 0);
  for (std::size_t j = 1; j <= 3; ++j)
    EXPECT_EQ(scene.model.pointsB[1][j], turnedA[1][j] + scene.modelOffsetB[j]);
}

TEST(SceneCapture, EmptyModelStillGetsAxesAndPaths)
{
  SimState s;
  CollisionScene scene;
  testing_support::startUp(s, scene, "");
  captureScene(scene, s, collisionStep(s), kSurfaceHalf);
  EXPECT_EQ(scene.model.pointCountB, 0);
  expectPoint(scene.axisY[1], 0, 132.5, 0);
  expectPoint(scene.pathB[3], -210, -80, 0);
}

} // namespace
} // namespace spherion
