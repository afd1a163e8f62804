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
constexpr const char* kSquare = "4,0,0\n-40,-40,0\n40,-40,0\n40,40,0\n-40,40,0\n1,0,0,0,0\n4,0,1,2,3\n";
constexpr double kSide = 365; // the surface's inner width and height
constexpr double kL = 132.5;  // the axes' half length
const double kRoot = std::sqrt(0.5);

class NavigationTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    testing_support::startUp(s, kSquare);
    captureScene(s, collisionStep(s), testing_support::kSurfaceHalf);
  }

  bool move(double x, double y) { return navigationMouseMove(s, nav, x, y, kSide, kSide); }
  bool key(char32_t c) { return navigationKeyPress(s, nav, c); }

  // Every scene point, to see whether anything turned.
  std::vector<double> scenePoints() const
  {
    std::vector<double> all;
    const auto add = [&](const auto& p) { all.insert(all.end(), p.begin() + 1, p.begin() + 4); };
    for (std::size_t i = 1; i <= 4; ++i) {
      add(s.modelPointsA[i]);
      add(s.modelPointsB[i]);
    }
    for (const auto* axis : {&s.axisX, &s.axisY, &s.axisZ}) {
      add((*axis)[1]);
      add((*axis)[2]);
    }
    for (const auto* path : {&s.pathA, &s.pathB})
      for (std::size_t p = 1; p <= 3; ++p)
        add((*path)[p]);
    return all;
  }

  SimState s;
  ViewNavigation nav;
};

void expectPoint(const MagVector& p, double x, double y, double z)
{
  EXPECT_NEAR(p[1], x, 1e-9);
  EXPECT_NEAR(p[2], y, 1e-9);
  EXPECT_NEAR(p[3], z, 1e-9);
}

TEST_F(NavigationTest, FirstMoveAfterCaptureOrClickNeverTurns)
{
  const auto start = scenePoints();
  navigationMouseDown(s, nav);
  EXPECT_TRUE(nav.rotationMode);
  EXPECT_FALSE(move(100, 100));
  EXPECT_EQ(scenePoints(), start);
  EXPECT_TRUE(move(101, 100));
  const auto turned = scenePoints();
  EXPECT_NE(turned, start);

  // Out of the turning mode and back in: the mouse jumped meanwhile, the scene must not.
  navigationMouseDown(s, nav);
  EXPECT_FALSE(nav.rotationMode);
  navigationMouseDown(s, nav);
  EXPECT_FALSE(move(300, 20));
  EXPECT_EQ(scenePoints(), turned);
}

TEST_F(NavigationTest, AnEighthOfTheWidthRightTurns45DegreesAboutY)
{
  navigationMouseDown(s, nav);
  move(100, 100);
  ASSERT_TRUE(move(100 + kSide / 8, 100));
  // The near side swings right: +z goes to +x.
  expectPoint(s.axisX[2], kL * kRoot, 0, -kL * kRoot);
  expectPoint(s.axisZ[2], kL * kRoot, 0, kL * kRoot);
  expectPoint(s.axisY[1], 0, kL, 0);
  expectPoint(s.modelPointsA[3], 20 * kRoot, 20, -20 * kRoot); // file (40, 40, 0), scaled
}

TEST_F(NavigationTest, AnEighthOfTheHeightDownTurns45DegreesAboutX)
{
  navigationMouseDown(s, nav);
  move(100, 100);
  ASSERT_TRUE(move(100, 100 + kSide / 8));
  // The near side swings down: +z goes to -y on the screen.
  expectPoint(s.axisZ[2], 0, -kL * kRoot, kL * kRoot);
  expectPoint(s.axisY[1], 0, kL * kRoot, kL * kRoot);
  expectPoint(s.axisX[2], kL, 0, 0);
}

TEST_F(NavigationTest, HugeMovementTurnsLessThanARightAngle)
{
  navigationMouseDown(s, nav);
  move(0, 0);
  ASSERT_TRUE(move(1e6, 0));
  EXPECT_GT(s.axisX[2][1], 0);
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
  navigationMouseDown(s, nav);
  navigationMouseMove(s, nav, 1, 1, 0, 0);
  EXPECT_FALSE(navigationMouseMove(s, nav, 5, 5, 0, 0));
  EXPECT_FALSE(std::isnan(s.axisX[2][1]));
}

TEST_F(NavigationTest, KeysAreLostInTheTurningModeAndActAfterTheNextClick)
{
  navigationMouseDown(s, nav);
  EXPECT_FALSE(key(U'8'));
  EXPECT_FALSE(key(U'7'));
  EXPECT_EQ(s.viewPanY, 0);
  expectPoint(s.axisX[2], kL, 0, 0);
  navigationMouseDown(s, nav);
  EXPECT_TRUE(key(U'8'));
  EXPECT_EQ(s.viewPanY, 2);
}

struct KeyCase {
  char32_t key;
  double panX, panY, zoom;
};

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
  EXPECT_DOUBLE_EQ(s.viewPanX, c.panX);
  EXPECT_DOUBLE_EQ(s.viewPanY, c.panY);
  EXPECT_DOUBLE_EQ(s.viewZoom, c.zoom);
  EXPECT_EQ(scenePoints(), start);
}

INSTANTIATE_TEST_SUITE_P(Keys, NavigationKeyTest,
                         ::testing::Values(KeyCase{U'8', 0, 2, 0.5}, KeyCase{U'2', 0, -2, 0.5},
                                           KeyCase{U'4', -2, 0, 0.5}, KeyCase{U'6', 2, 0, 0.5},
                                           KeyCase{U'+', 0, 0, 0.6}, KeyCase{U'-', 0, 0, 0.4}));

TEST_F(NavigationTest, OtherCharactersChangeNothing)
{
  const auto start = scenePoints();
  for (char32_t c : {U'5', U'0', U'1', U'3', U'a', U'*', U'\r', U'８'})
    EXPECT_FALSE(key(c)) << static_cast<unsigned>(c);
  EXPECT_EQ(scenePoints(), start);
  EXPECT_EQ(s.viewZoom, 0.5);
  EXPECT_EQ(s.viewPanX, 0);
  EXPECT_EQ(s.viewPanY, 0);
}

TEST_F(NavigationTest, SevenTurnsFiveDegreesCounterClockwiseAndNineBack)
{
  const auto start = scenePoints();
  ASSERT_TRUE(key(U'7'));
  const double a = 5 * std::atan(1.0) * 4 / 180;
  expectPoint(s.axisX[2], kL * std::cos(a), kL * std::sin(a), 0);
  ASSERT_TRUE(key(U'9'));
  const auto back = scenePoints();
  for (std::size_t i = 0; i < start.size(); ++i)
    EXPECT_NEAR(back[i], start[i], 1e-12);
}

TEST_F(NavigationTest, SeventyTwoSevensComeFullCircle)
{
  const auto start = scenePoints();
  for (int i = 0; i < 72; ++i)
    key(U'7');
  const auto after = scenePoints();
  for (std::size_t i = 0; i < start.size(); ++i)
    EXPECT_NEAR(after[i], start[i], 1e-9) << i;
}

TEST_F(NavigationTest, ZoomHasNoLowerBoundAndMirrorsBelowZero)
{
  for (int i = 0; i < 5; ++i)
    key(U'-');
  EXPECT_LT(std::abs(s.viewZoom), 1e-15);
  key(U'-');
  EXPECT_NEAR(s.viewZoom, -0.1, 1e-12);
}

} // namespace
} // namespace spherion
