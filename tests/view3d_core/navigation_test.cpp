/*
 * Tests the collision view's mouse and keyboard navigation on a scene captured from a small square
 * model. Each test captures the scene from the shared collision step, then drives
 * navigationMouseDown, navigationMouseMove and navigationKeyPress through two helpers. It compares
 * the flattened scene points before and after. A mouse down toggles the turning mode. In that mode
 * moves turn the scene in proportion to the distance moved over the surface size; outside it they
 * only record the position. Keys pan, zoom or turn the view only outside the turning mode.
 */
#include "scene_capture.h"
#include "scene_fixture.h"
#include "scene_rotation.h"
#include "view_navigation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace spherion {
namespace {

using testing_support::collisionStep;

// A small model (a square) so that every scene point can be compared.
constexpr const char* kSquare =
    "4,0,0\n-40,-40,0\n40,-40,0\n40,40,0\n-40,40,0\n1,0,0,0,0\n4,0,1,2,3\n";
constexpr double kSide = 365; // the surface's inner width and height
constexpr double kL = 132.5;  // the axes' half length
// The cosine and sine of 45 degrees, the factor an axis tip picks up after a move of an eighth of
// the surface.
const double kRoot = std::sqrt(0.5);

class NavigationTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    testing_support::startUp(s, scene, kSquare);
    // Capture builds the axes, the paths and B's copy of the model, and resets zoom to 0.5 and pan
    // to 0, which the key tests take as their start.
    captureScene(scene, s, collisionStep(s), testing_support::kSurfaceHalf);
  }

  // The same kSide is passed for width and height, so an eighth of either means 45 degrees. The
  // result is true only when the scene turned.
  bool move(double x, double y) { return navigationMouseMove(scene, nav, x, y, kSide, kSide); }
  bool key(char32_t c) { return navigationKeyPress(scene, nav, c); }

  // Every scene point, to see whether anything turned.
  std::vector<double> scenePoints() const
  {
    std::vector<double> all;
    // Column 0 of a point row is skipped; columns 1 to 3 hold x, y and z.
    const auto add = [&](const auto& p) { all.insert(all.end(), p.begin() + 1, p.begin() + 4); };
    // Rows 1 to 4 are the square's four points; row 0 is the header row.
    for (std::size_t i = 1; i <= 4; ++i) {
      add(scene.model.pointsA[i]);
      add(scene.model.pointsB[i]);
    }
    const auto addPoint = [&](const Vec3& p) { all.insert(all.end(), {p.x, p.y, p.z}); };
    for (const AxisLine* axis : {&scene.axisX, &scene.axisY, &scene.axisZ}) {
      addPoint(axis->from);
      addPoint(axis->to);
    }
    for (const ScenePath* path : {&scene.pathA, &scene.pathB}) {
      addPoint(path->centre);
      addPoint(path->beforeEnd);
      addPoint(path->afterEnd);
      addPoint(path->velocityEnd);
    }
    return all;
  }

  SimState s;
  CollisionScene scene;
  ViewNavigation nav;
};

using testing_support::expectPoint;

TEST_F(NavigationTest, FirstMoveAfterCaptureOrClickNeverTurns)
{
  const auto start = scenePoints();
  navigationMouseDown(scene, nav);
  EXPECT_TRUE(nav.rotationMode);
  // The first move after the click only sets the reference position, so the scene stays put. A
  // one-pixel move after it does turn.
  EXPECT_FALSE(move(100, 100));
  EXPECT_EQ(scenePoints(), start);
  EXPECT_TRUE(move(101, 100));
  const auto turned = scenePoints();
  EXPECT_NE(turned, start);

  // Out of the turning mode and back in: the mouse jumped meanwhile, the scene must not.
  navigationMouseDown(scene, nav);
  // The second click leaves the turning mode.
  EXPECT_FALSE(nav.rotationMode);
  navigationMouseDown(scene, nav);
  // After the third click the jump to (300, 20) is taken as the new reference, not as a 200-pixel
  // drag.
  EXPECT_FALSE(move(300, 20));
  EXPECT_EQ(scenePoints(), turned);
}

TEST_F(NavigationTest, AnEighthOfTheWidthRightTurns45DegreesAboutY)
{
  navigationMouseDown(scene, nav);
  move(100, 100);
  // kSide / 8 is 45.625 pixels. The x tip (kL, 0, 0) goes to (kL·r, 0, −kL·r), the z tip to (kL·r,
  // 0, kL·r), and y is untouched.
  ASSERT_TRUE(move(100 + kSide / 8, 100));
  // The near side swings right: +z goes to +x.
  expectPoint(scene.axisX.to, kL * kRoot, 0, -kL * kRoot);
  expectPoint(scene.axisZ.to, kL * kRoot, 0, kL * kRoot);
  expectPoint(scene.axisY.from, 0, kL, 0);
  // The file's (40, 40, 0) loads as (20, 20, 0). Turned about y it becomes (20·r, 20, −20·r).
  expectPoint(pointOf(scene.model.pointsA[3]), 20 * kRoot, 20,
              -20 * kRoot); // file (40, 40, 0), scaled
}

TEST_F(NavigationTest, AnEighthOfTheHeightDownTurns45DegreesAboutX)
{
  navigationMouseDown(scene, nav);
  move(100, 100);
  // About x, the z tip (0, 0, kL) goes to (0, −kL·r, kL·r). The y axis's from end (0, kL, 0) goes
  // to (0, kL·r, kL·r).
  ASSERT_TRUE(move(100, 100 + kSide / 8));
  // The near side swings down: +z goes to -y on the screen.
  expectPoint(scene.axisZ.to, 0, -kL * kRoot, kL * kRoot);
  expectPoint(scene.axisY.from, 0, kL * kRoot, kL * kRoot);
  expectPoint(scene.axisX.to, kL, 0, 0);
}

TEST_F(NavigationTest, HugeMovementTurnsLessThanARightAngle)
{
  navigationMouseDown(scene, nav);
  move(0, 0);
  // A million pixels still leaves the x tip on the positive side, so the angle stays under 90
  // degrees.
  ASSERT_TRUE(move(1e6, 0));
  EXPECT_GT(scene.axisX.to.x, 0);
}

TEST_F(NavigationTest, NormalModeMovesOnlyRecordThePosition)
{
  const auto start = scenePoints();
  EXPECT_FALSE(move(10, 20));
  EXPECT_FALSE(move(200, 300));
  EXPECT_EQ(scenePoints(), start);
  EXPECT_EQ(nav.lastMouseX, 200);
  EXPECT_EQ(nav.lastMouseY, 300);
}

TEST_F(NavigationTest, ZeroSizedSurfaceNeverTurns)
{
  navigationMouseDown(scene, nav);
  // With zero width and height nothing may turn. The check below makes sure no NaN reaches the
  // axes.
  navigationMouseMove(scene, nav, 1, 1, 0, 0);
  EXPECT_FALSE(navigationMouseMove(scene, nav, 5, 5, 0, 0));
  EXPECT_FALSE(std::isnan(scene.axisX.to.x));
}

TEST_F(NavigationTest, KeysAreLostInTheTurningModeAndActAfterTheNextClick)
{
  navigationMouseDown(scene, nav);
  // In the turning mode keys return false and neither pan nor turn.
  EXPECT_FALSE(key(U'8'));
  EXPECT_FALSE(key(U'7'));
  EXPECT_EQ(scene.viewPanY, 0);
  expectPoint(scene.axisX.to, kL, 0, 0);
  // The second click leaves the turning mode, and only then does '8' pan up by 2.
  navigationMouseDown(scene, nav);
  EXPECT_TRUE(key(U'8'));
  EXPECT_EQ(scene.viewPanY, 2);
}

// The pan and zoom expected after one key from the freshly captured view (pan 0, zoom 0.5).
struct KeyCase {
  char32_t key;
  double panX, panY, zoom;
};

// Names the parameter in failure messages; the cast to char is enough for these ASCII keys.
void PrintTo(const KeyCase& c, std::ostream* os)
{
  *os << "key " << static_cast<char>(c.key);
}

class NavigationKeyTest : public NavigationTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NavigationKeyTest, PansAndZoomsWithoutTouchingTheScene)
{
  const KeyCase& c = GetParam();
  const auto start = scenePoints();
  EXPECT_TRUE(key(c.key));
  EXPECT_DOUBLE_EQ(scene.viewPanX, c.panX);
  EXPECT_DOUBLE_EQ(scene.viewPanY, c.panY);
  EXPECT_DOUBLE_EQ(scene.viewZoom, c.zoom);
  EXPECT_EQ(scenePoints(), start);
}

// '8' and '2' pan y by ±2, '4' and '6' pan x by ±2, and '+' and '-' change the zoom by 0.1.
INSTANTIATE_TEST_SUITE_P(Keys, NavigationKeyTest,
                         ::testing::Values(KeyCase{U'8', 0, 2, 0.5}, KeyCase{U'2', 0, -2, 0.5},
                                           KeyCase{U'4', -2, 0, 0.5}, KeyCase{U'6', 2, 0, 0.5},
                                           KeyCase{U'+', 0, 0, 0.6}, KeyCase{U'-', 0, 0, 0.4}));

TEST_F(NavigationTest, OtherCharactersChangeNothing)
{
  const auto start = scenePoints();
  // The last character is a full-width eight, which must not act as '8'.
  for (char32_t c : {U'5', U'0', U'1', U'3', U'a', U'*', U'\r', U'８'})
    EXPECT_FALSE(key(c)) << static_cast<unsigned>(c);
  EXPECT_EQ(scenePoints(), start);
  EXPECT_EQ(scene.viewZoom, 0.5);
  EXPECT_EQ(scene.viewPanX, 0);
  EXPECT_EQ(scene.viewPanY, 0);
}

TEST_F(NavigationTest, SevenTurnsFiveDegreesCounterClockwiseAndNineBack)
{
  const auto start = scenePoints();
  ASSERT_TRUE(key(U'7'));
  // Five degrees in radians, with atan(1)·4 giving pi.
  const double a = 5 * std::atan(1.0) * 4 / 180;
  expectPoint(scene.axisX.to, kL * std::cos(a), kL * std::sin(a), 0);
  ASSERT_TRUE(key(U'9'));
  const auto back = scenePoints();
  for (std::size_t i = 0; i < start.size(); ++i)
    EXPECT_NEAR(back[i], start[i], 1e-12);
}

TEST_F(NavigationTest, SeventyTwoSevensComeFullCircle)
{
  const auto start = scenePoints();
  // 72 steps of 5 degrees make 360 degrees. Rounding builds up over the steps, hence the looser
  // 1e-9.
  for (int i = 0; i < 72; ++i)
    key(U'7');
  const auto after = scenePoints();
  for (std::size_t i = 0; i < start.size(); ++i)
    EXPECT_NEAR(after[i], start[i], 1e-9) << i;
}

TEST_F(NavigationTest, ZoomHasNoLowerBoundAndMirrorsBelowZero)
{
  // Five steps of 0.1 from 0.5 reach zero only up to rounding, hence the 1e-15 bound.
  for (int i = 0; i < 5; ++i)
    key(U'-');
  EXPECT_LT(std::abs(scene.viewZoom), 1e-15);
  // A sixth step goes on below zero.
  key(U'-');
  EXPECT_NEAR(scene.viewZoom, -0.1, 1e-12);
}

} // namespace
} // namespace spherion
