#include "canvas_probe.h"
#include "scene_capture.h"
#include "scene_draw.h"
#include "scene_fixture.h"
#include "shipped_model.h"
#include "view_navigation.h"
#include "wireframe_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace spherion {
namespace {

using testing_support::collisionStep;
using testing_support::colourBounds;
using testing_support::countColour;
using testing_support::hasColour;

using testing::shippedModel;

class SceneDrawTest : public ::testing::Test {
protected:
  SceneDrawTest() : canvas(layout::kDrawInnerPx, layout::kDrawInnerPx) {}

  void capture(const std::string& model)
  {
    testing_support::startUp(s, scene, model);
    captureScene(scene, s, collisionStep(s), testing_support::kSurfaceHalf);
  }
  void draw() { drawCollisionScene(scene, renderer, canvas); }

  SimState s;
  CollisionScene scene;
  WireframeRenderer renderer;
  RetainedCanvas canvas;
};

TEST_F(SceneDrawTest, ModelsShow25PixelsWideAfterACapture)
{
  capture(shippedModel());
  draw();
  // A's copy is light blue, like the y axis and A's "after" line, which both run up the
  // middle column; leave those columns out.
  const QRect a = colourBounds(canvas, scene_colour::kModelA, 180, 184);
  EXPECT_NEAR(a.left(), 182.5 - 25, 1);
  EXPECT_NEAR(a.right(), 182.5 + 25, 1);
  // B's copy stands 100 model units (50 pixels) from A's, toward (-60, -80): its centre
  // at (152.5, 222.5), its north pole 25 pixels above and its right side 25 to the right.
  EXPECT_TRUE(hasColour(canvas, 152, 222 - 25, scene_colour::kModelB));
  EXPECT_TRUE(hasColour(canvas, 152 + 25, 222, scene_colour::kModelB));
}

TEST_F(SceneDrawTest, PathLinesAre75PixelsLongAndTwoWide)
{
  capture(shippedModel());
  draw();
  // A came from the left along the middle row; B came up from below its centre. The
  // "after" lines, drawn later from the same centres, cover the near ends.
  const QRect beforeA = colourBounds(canvas, scene_colour::kBeforeA);
  EXPECT_NEAR(beforeA.left(), 182.5 - 75, 1);
  EXPECT_NEAR(beforeA.right(), 182.5, 2);
  EXPECT_EQ(beforeA.height(), 2);
  const QRect beforeB = colourBounds(canvas, scene_colour::kBeforeB);
  EXPECT_NEAR(beforeB.bottom(), 222.5 + 75, 1);
  EXPECT_NEAR(beforeB.top(), 222.5, 2);
  EXPECT_EQ(beforeB.width(), 2);
  EXPECT_EQ(canvas.lineWidth(), 1); // back to thin lines for the next drawing
}

// Off unless the scene asks; A's arrow runs up its "after" line to 30 * k model units, k from
// the energy as the capture's test works it out, at 0.5 pixels a unit.
TEST_F(SceneDrawTest, VelocityArrowsOverTheAfterLines)
{
  capture(shippedModel());
  draw();
  EXPECT_EQ(countColour(canvas, scene_colour::kVelocityA), 0);
  EXPECT_EQ(countColour(canvas, scene_colour::kVelocityB), 0);

  s.a().mass = 2;
  s.b().mass = 8;
  captureScene(scene, s, collisionStep(s), testing_support::kSurfaceHalf);
  scene.showVelocity = true;
  draw();
  const double k = 150 / std::sqrt(0.5 * 2 * 900 + 0.5 * 8 * 1600);
  // Ends within 1.5 pixels: the lines are 2 wide.
  const QRect a = colourBounds(canvas, scene_colour::kVelocityA);
  EXPECT_NEAR(a.top(), 182.5 - 30 * k * 0.5, 1.5);
  EXPECT_NEAR(a.bottom(), 182.5, 1.5);
  EXPECT_GE(a.width(), 6); // the barbs
  // B's runs left from its centre (152.5, 222.5).
  const QRect b = colourBounds(canvas, scene_colour::kVelocityB);
  EXPECT_NEAR(b.left(), 152.5 - 40 * k * 0.5, 1.5);
  EXPECT_NEAR(b.right(), 152.5, 1.5);
}

TEST_F(SceneDrawTest, SphereThatStoodStillGetsNoBeforeLine)
{
  testing_support::startUp(s, scene, shippedModel());
  StepResult step = collisionStep(s);
  step.prevB = s.b().position;
  captureScene(scene, s, step, testing_support::kSurfaceHalf);
  draw();
  EXPECT_EQ(countColour(canvas, scene_colour::kBeforeB), 0);
  EXPECT_GT(countColour(canvas, scene_colour::kBeforeA), 0);
}

TEST_F(SceneDrawTest, PanAndZoomMoveModelsAndPathsButNotTheAxes)
{
  capture(shippedModel());
  draw();
  const QImage before = canvas.image();
  const QRect xAxis = colourBounds(canvas, scene_colour::kAxisX);
  const QRect beforeA = colourBounds(canvas, scene_colour::kBeforeA);
  ViewNavigation nav;
  for (char32_t key : {U'+', U'+', U'6', U'8'})
    ASSERT_TRUE(navigationKeyPress(scene, nav, key));
  draw();
  EXPECT_NE(canvas.image(), before);
  EXPECT_EQ(colourBounds(canvas, scene_colour::kAxisX), xAxis);
  EXPECT_EQ(xAxis, QRect(50, 182, 266, 1)); // 182.5 -+ 132.5
  // Zoom 0.7 and 2 pixels right, 2 up: the line of 150 units is now 105 pixels long.
  const QRect moved = colourBounds(canvas, scene_colour::kBeforeA);
  EXPECT_NEAR(moved.left(), 184.5 - 105, 1);
  EXPECT_NE(moved.top(), beforeA.top());
}

// Two squares over each other; where their sides cross, the copy drawn second shows.
class DepthOrderTest : public SceneDrawTest, public ::testing::WithParamInterface<double> {};

TEST_P(DepthOrderTest, NearerCopyIsDrawnOverTheFartherOne)
{
  const double depthOfB = GetParam();
  testing_support::startUp(s, scene,
                           "4,0,0\n-40,-40,0\n40,-40,0\n40,40,0\n-40,40,0\n1,0,0,0,0\n4,0,1,2,3\n");
  scene.viewZoom = 1;
  WireframeModel& m = scene.model;
  for (std::size_t i = 1; i <= 4; ++i)
    m.pointsB[i] = {0, m.pointsA[i][1] + 10, m.pointsA[i][2] + 10, m.pointsA[i][3] + depthOfB};
  draw();
  // A's right side (x = 20) crosses B's bottom side (y = -10).
  const PaletteColour expected = depthOfB < 0 ? scene_colour::kModelA : scene_colour::kModelB;
  EXPECT_TRUE(hasColour(canvas, 202, 192, expected));
}

INSTANTIATE_TEST_SUITE_P(DepthOfB, DepthOrderTest, ::testing::Values(-5.0, 0.0, 5.0));

TEST_F(SceneDrawTest, EmptyModelShowsAxesAndPathsOnly)
{
  capture("");
  draw();
  EXPECT_EQ(colourBounds(canvas, scene_colour::kAxisX), QRect(50, 182, 266, 1));
  EXPECT_GT(countColour(canvas, scene_colour::kBeforeA), 0);
  EXPECT_GT(countColour(canvas, scene_colour::kBeforeB), 0);
  // Where A's copy would be, off the lines, stays white.
  EXPECT_TRUE(testing_support::isWhite(canvas, 160, 170));
  EXPECT_TRUE(testing_support::isWhite(canvas, 205, 195));
}

} // namespace
} // namespace spherion
