/*
 * Tests captureScene, which turns a collision step into the collision view's scene: the reset
 * view, the axes, B's copy of the model placed against A, the before and after paths, and the
 * velocity arrows. The fixture loads the shipped model file. Each test captures from
 * testing_support::collisionStep or a changed copy of it and checks points to within 1e-9. Further
 * tests cover a later capture that keeps A's turned orientation, a sphere that did not move, zero
 * masses and an empty model.
 */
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
  // Read in binary so the text reaches the loader byte for byte.
  std::ifstream in(SPHERION_MODEL_FILE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

double distance(const Vec3& p, const Vec3& q)
{
  return std::hypot(p.x - q.x, p.y - q.y, p.z - q.z);
}

using testing_support::expectPoint;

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
  // The capture resets zoom, pan and the last-mouse flag, whatever they held before.
  EXPECT_EQ(scene.viewZoom, 0.5);
  EXPECT_EQ(scene.viewPanX, 0);
  EXPECT_EQ(scene.viewPanY, 0);
  EXPECT_FALSE(scene.lastMouseValid);
  // Half the 365-pixel surface less 50.
  const double l = 132.5;
  expectPoint(scene.axisX.from, -l, 0, 0);
  expectPoint(scene.axisX.to, l, 0, 0);
  // Y runs from +l to −l, the other way round from X and Z.
  expectPoint(scene.axisY.from, 0, l, 0);
  expectPoint(scene.axisY.to, 0, -l, 0);
  expectPoint(scene.axisZ.from, 0, 0, -l);
  expectPoint(scene.axisZ.to, 0, 0, l);
}

TEST_F(SceneCaptureTest, ReturnsTheSpeedsAndKeepsTheBackDisplacementLength)
{
  const ImpactSpeeds speeds = captureScene(scene, s, collisionStep(s), kSurfaceHalf);
  // The before speeds come from the step, and the after speeds from the spheres' current state.
  EXPECT_EQ(speeds.beforeA, 50);
  EXPECT_EQ(speeds.beforeB, 0.5);
  EXPECT_EQ(speeds.afterA, 30);
  EXPECT_EQ(speeds.afterB, 40);
  // The back lengths are the distances from prevA and prevB: 15 along x and 0.15 along y.
  EXPECT_DOUBLE_EQ(scene.pathA.backLength, 15);
  EXPECT_DOUBLE_EQ(scene.pathB.backLength, 0.15);
}

TEST_F(SceneCaptureTest, PlacesBsCopyTouchingAs)
{
  captureScene(scene, s, collisionStep(s), kSurfaceHalf);
  // The centres are 20 world units apart at contact; 10 world units are 50 model units.
  expectPoint(scene.modelOffsetB, -60, -80, 0);
  EXPECT_DOUBLE_EQ(distance(scene.modelOffsetB, Vec3{}), 100);
  ASSERT_GT(scene.model.pointCountB, 0);
  // Every row of B must be the matching row of A plus the offset, exactly.
  for (std::size_t i = 1; i <= static_cast<std::size_t>(scene.model.pointCountB); ++i)
    for (Axis j : kAxes)
      ASSERT_EQ(pointOf(scene.model.pointsB[i])[j],
                pointOf(scene.model.pointsA[i])[j] + scene.modelOffsetB[j])
          << i;
}

TEST_F(SceneCaptureTest, PathsRun150UnitsFromEachCentre)
{
  captureScene(scene, s, collisionStep(s), kSurfaceHalf);
  expectPoint(scene.pathA.centre, 0, 0, 0);
  expectPoint(scene.pathB.centre, -60, -80, 0);
  // Back toward where each sphere started the step, then along its new direction.
  expectPoint(scene.pathA.beforeEnd, -150, 0, 0);
  expectPoint(scene.pathA.afterEnd, 0, 150, 0);
  // B came up along y, so its before end lies 150 below. Its after end follows direction (−1, 0,
  // 0).
  expectPoint(scene.pathB.beforeEnd, -60, -80 - 150, 0);
  expectPoint(scene.pathB.afterEnd, -60 - 150, -80, 0);
  for (const ScenePath* path : {&scene.pathA, &scene.pathB}) {
    EXPECT_DOUBLE_EQ(distance(path->beforeEnd, path->centre), 150);
    EXPECT_DOUBLE_EQ(distance(path->afterEnd, path->centre), 150);
  }
  EXPECT_TRUE(hasBeforeLine(scene, true));
  EXPECT_TRUE(hasBeforeLine(scene, false));
}

TEST_F(SceneCaptureTest, SphereThatStoodStillHasNoBeforeLineAndNoNaN)
{
  StepResult step = collisionStep(s);
  // Moving prevB onto the current position makes B's back displacement zero.
  step.prevB = s.b().position;
  captureScene(scene, s, step, kSurfaceHalf);
  EXPECT_EQ(scene.pathB.backLength, 0);
  EXPECT_FALSE(hasBeforeLine(scene, false));
  EXPECT_TRUE(hasBeforeLine(scene, true));
  // With no direction to go back along, the before end collapses onto B's centre instead of
  // dividing by zero.
  expectPoint(scene.pathB.beforeEnd, -60, -80, 0);
  const ScenePath& b = scene.pathB;
  EXPECT_TRUE(std::isfinite(b.backLength));
  for (const Vec3& p : {b.back, b.centre, b.beforeEnd, b.afterEnd})
    for (double v : {p.x, p.y, p.z})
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

  // A second capture keeps pointsA as turned, but resets the view and rebuilds the axes and paths
  // unturned. B is rebuilt from the turned A plus the offset.
  captureScene(scene, s, collisionStep(s), kSurfaceHalf);
  EXPECT_EQ(scene.model.pointsA, turnedA);
  EXPECT_EQ(scene.viewZoom, 0.5);
  EXPECT_EQ(scene.viewPanX, 0);
  expectPoint(scene.axisX.to, 132.5, 0, 0);
  expectPoint(scene.pathA.beforeEnd, -150, 0, 0);
  for (Axis j : kAxes)
    EXPECT_EQ(pointOf(scene.model.pointsB[1])[j], pointOf(turnedA[1])[j] + scene.modelOffsetB[j]);
}

// The velocity after the impact at the trace picture's scale, the longest arrow the energy
// allows, sqrt(2E / lighter mass), drawn 150 units long; turning the scene turns the tips.
TEST_F(SceneCaptureTest, VelocityArrowsKeepTheTracePicturesScale)
{
  s.a().mass = 2;
  s.b().mass = 8;
  captureScene(scene, s, collisionStep(s), kSurfaceHalf); // A (0, 30, 0), B (-40, 0, 0)
  // 900 + 6400 = 7300. k = 150 / sqrt(7300) ≈ 1.756, so A's arrow is about 52.7 long and B's about
  // 70.2.
  const double energy = 0.5 * 2 * 30 * 30 + 0.5 * 8 * 40 * 40;
  const double k = 150 / std::sqrt(2 * energy / 2);
  expectPoint(scene.pathA.velocityEnd, 0, 30 * k, 0);
  expectPoint(scene.pathB.velocityEnd, -60 - 40 * k, -80, 0);
  EXPECT_LT(distance(scene.pathB.velocityEnd, scene.pathB.centre), 150);

  // A quarter turn about z maps (x, y) to (−y, x). A's tip goes from (0, 30k) to (−30k, 0), and
  // B's from (−60 − 40k, −80) to (80, −60 − 40k).
  turnScene(scene, Rotation(Axis::Z, std::atan(1.0) * 2)); // a quarter turn, y to -x
  expectPoint(scene.pathA.velocityEnd, -30 * k, 0, 0);
  expectPoint(scene.pathB.velocityEnd, 80, -60 - 40 * k, 0);

  // Masses not yet read: no arrows rather than numbers that are not.
  s.a().mass = s.b().mass = 0;
  captureScene(scene, s, collisionStep(s), kSurfaceHalf);
  // With zero masses each arrow's end is its sphere's centre.
  expectPoint(scene.pathA.velocityEnd, 0, 0, 0);
  expectPoint(scene.pathB.velocityEnd, -60, -80, 0);
}

TEST(SceneCapture, EmptyModelStillGetsAxesAndPaths)
{
  SimState s;
  CollisionScene scene;
  testing_support::startUp(s, scene, "");
  captureScene(scene, s, collisionStep(s), kSurfaceHalf);
  EXPECT_EQ(scene.model.pointCountB, 0);
  expectPoint(scene.axisY.from, 0, 132.5, 0);
  // With no model rows the paths are still laid out: B's after end is at −60 − 150 = −210.
  expectPoint(scene.pathB.afterEnd, -210, -80, 0);
}

} // namespace
} // namespace spherion
