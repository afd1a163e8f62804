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
  void SetUp() override { testing_support::startUp(s, shippedModel()); }
  SimState s;
};

TEST_F(SceneCaptureTest, ResetsTheViewAndLaysOutTheAxes)
{
  s.viewZoom = 3;
  s.viewPanX = 7;
  s.viewPanY = -7;
  s.lastMouseValid = true;
  captureScene(s, collisionStep(s), kSurfaceHalf);
  EXPECT_EQ(s.viewZoom, 0.5);
  EXPECT_EQ(s.viewPanX, 0);
  EXPECT_EQ(s.viewPanY, 0);
  EXPECT_FALSE(s.lastMouseValid);
  // Half the 365-pixel surface less 50.
  const double l = 132.5;
  expectPoint(s.axisX[1], -l, 0, 0);
  expectPoint(s.axisX[2], l, 0, 0);
  expectPoint(s.axisY[1], 0, l, 0);
  expectPoint(s.axisY[2], 0, -l, 0);
  expectPoint(s.axisZ[1], 0, 0, -l);
  expectPoint(s.axisZ[2], 0, 0, l);
}

TEST_F(SceneCaptureTest, ReturnsTheSpeedsAndKeepsTheBackDisplacementLength)
{
  const ImpactSpeeds speeds = captureScene(s, collisionStep(s), kSurfaceHalf);
  EXPECT_EQ(speeds.beforeA, 50);
  EXPECT_EQ(speeds.beforeB, 0.5);
  EXPECT_EQ(speeds.afterA, 30);
  EXPECT_EQ(speeds.afterB, 40);
  EXPECT_EQ(s.pathA[1][0], 30);
  EXPECT_EQ(s.pathB[1][0], 40);
  EXPECT_DOUBLE_EQ(s.pathA[0][0], 15);
  EXPECT_DOUBLE_EQ(s.pathB[0][0], 0.15);
}

TEST_F(SceneCaptureTest, PlacesBsCopyTouchingAs)
{
  captureScene(s, collisionStep(s), kSurfaceHalf);
  // The centres are 20 world units apart at contact; 10 world units are 50 model units.
  expectPoint(s.modelOffsetB, -60, -80, 0);
  EXPECT_DOUBLE_EQ(distance(s.modelOffsetB, MagVector{}), 100);
  ASSERT_GT(s.pointCountB, 0);
  for (std::size_t i = 1; i <= static_cast<std::size_t>(s.pointCountB); ++i)
    for (std::size_t j = 1; j <= 3; ++j)
      ASSERT_EQ(s.modelPointsB[i][j], s.modelPointsA[i][j] + s.modelOffsetB[j]) << i;
}

TEST_F(SceneCaptureTest, PathsRun150UnitsFromEachCentre)
{
  captureScene(s, collisionStep(s), kSurfaceHalf);
  expectPoint(s.pathA[1], 0, 0, 0);
  expectPoint(s.pathB[1], -60, -80, 0);
  // Back toward where each sphere started the step, then along its new direction.
  expectPoint(s.pathA[2], -150, 0, 0);
  expectPoint(s.pathA[3], 0, 150, 0);
  expectPoint(s.pathB[2], -60, -80 - 150, 0);
  expectPoint(s.pathB[3], -60 - 150, -80, 0);
  for (const auto* path : {&s.pathA, &s.pathB}) {
    EXPECT_DOUBLE_EQ(distance((*path)[2], (*path)[1]), 150);
    EXPECT_DOUBLE_EQ(distance((*path)[3], (*path)[1]), 150);
  }
  EXPECT_TRUE(hasBeforeLine(s, true));
  EXPECT_TRUE(hasBeforeLine(s, false));
}

TEST_F(SceneCaptureTest, SphereThatStoodStillHasNoBeforeLineAndNoNaN)
{
  StepResult step = collisionStep(s);
  step.prevB = s.posB;
  captureScene(s, step, kSurfaceHalf);
  EXPECT_EQ(s.pathB[0][0], 0);
  EXPECT_FALSE(hasBeforeLine(s, false));
  EXPECT_TRUE(hasBeforeLine(s, true));
  expectPoint(s.pathB[2], -60, -80, 0);
  for (const MagVector& p : s.pathB)
    for (double v : p)
      EXPECT_TRUE(std::isfinite(v));
}

TEST_F(SceneCaptureTest, LaterCaptureRebuildsAllButAsOrientation)
{
  captureScene(s, collisionStep(s), kSurfaceHalf);
  turnScene(s, Rotation(Axis::X, 0.7), Rotation(Axis::Y, -0.4));
  s.viewZoom = 2;
  s.viewPanX = 10;
  const std::vector<ModelPointRow> turnedA = s.modelPointsA;
  ASSERT_NE(turnedA[1], ModelPointRow({0, 0, 50, 0})); // the north pole has moved

  captureScene(s, collisionStep(s), kSurfaceHalf);
  EXPECT_EQ(s.modelPointsA, turnedA);
  EXPECT_EQ(s.viewZoom, 0.5);
  EXPECT_EQ(s.viewPanX, 0);
  expectPoint(s.axisX[2], 132.5, 0, 0);
  expectPoint(s.pathA[2], -150, 0, 0);
  for (std::size_t j = 1; j <= 3; ++j)
    EXPECT_EQ(s.modelPointsB[1][j], turnedA[1][j] + s.modelOffsetB[j]);
}

TEST(SceneCapture, EmptyModelStillGetsAxesAndPaths)
{
  SimState s;
  testing_support::startUp(s, "");
  captureScene(s, collisionStep(s), kSurfaceHalf);
  EXPECT_EQ(s.pointCountB, 0);
  expectPoint(s.axisY[1], 0, 132.5, 0);
  expectPoint(s.pathB[3], -210, -80, 0);
}

} // namespace
} // namespace spherion
