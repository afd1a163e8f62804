/*
 * Drives the draw window's picture with key presses and compares the result with
 * navigationKeyPress applied to a copy of the scene. Keypad keys sent without NumLock and the main
 * + and - must act as their key-table characters; keypad keys outside that list change nothing.
 * Space switches between normal and turning mode, ignoring auto-repeat, and in turning mode the
 * arrows rotate the axes. The accessible description is refreshed at most once a second by an
 * injected clock, except on a change of mode.
 */
#include "collision_view.h"
#include "draw_window.h"
#include "scene_fixture.h"
#include "shipped_model.h"
#include "view_navigation.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace spherion {
namespace {

using Clock = std::chrono::steady_clock;

class DrawKeysTest : public ::testing::Test {
protected:
  // Members are initialised in declaration order, so s exists before view is built from it; w is
  // set only in the body, once the view has a window.
  DrawKeysTest() : view(s, [] {})
  {
    testing_support::startUp(s, view.scene(), testing::shippedModel());
    view.capture(testing_support::collisionStep(s));
    w = view.window();
    // The clock reads the fixture's now, so a test moves time just by adding to now; now starts at
    // the clock's epoch.
    w->setDescriptionClock([this] { return now; });
    view.capture(testing_support::collisionStep(s)); // described once by the fake clock
  }

  CollisionScene& scene() { return view.scene(); }
  QString description() const { return w->picDraw()->accessibleDescription(); }

  SimState s;
  CollisionView view;
  DrawWindow* w = nullptr;
  Clock::time_point now{};
};

// A key and its modifiers, paired with the key-table character it must behave like.
struct Twin {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  char32_t sameAs;
};

// The keys the keypad sends with NumLock off, and the main keyboard's + and -, against the
// characters of the key table.
const Twin kTwins[] = {
    {"KeypadUp", Qt::Key_Up, Qt::KeypadModifier, U'8'},
    {"KeypadDown", Qt::Key_Down, Qt::KeypadModifier, U'2'},
    {"KeypadLeft", Qt::Key_Left, Qt::KeypadModifier, U'4'},
    {"KeypadRight", Qt::Key_Right, Qt::KeypadModifier, U'6'},
    {"KeypadHome", Qt::Key_Home, Qt::KeypadModifier, U'7'},
    {"KeypadPageUp", Qt::Key_PageUp, Qt::KeypadModifier, U'9'},
    {"Right", Qt::Key_Right, Qt::NoModifier, U'6'},
    {"MainPlus", Qt::Key_Plus, Qt::NoModifier, U'+'},
    {"MainMinus", Qt::Key_Minus, Qt::NoModifier, U'-'},
};

class KeypadTwinTest : public DrawKeysTest, public ::testing::WithParamInterface<Twin> {};

TEST_P(KeypadTwinTest, ActsAsTheCharacterItStandsFor)
{
  const Twin t = GetParam();
  // The copy is moved by the character under a default ViewNavigation, meaning normal mode; the
  // real key press must leave the live scene at the same pan, zoom, x axis and model points.
  CollisionScene expected = scene();
  // The ASSERT makes sure the character is a navigation key, so an equal result is not just two
  // scenes that never moved.
  ASSERT_TRUE(navigationKeyPress(expected, ViewNavigation{}, t.sameAs));
  QTest::keyClick(w->picDraw(), t.key, t.modifiers);
  EXPECT_EQ(scene().viewPanX, expected.viewPanX);
  EXPECT_EQ(scene().viewPanY, expected.viewPanY);
  EXPECT_EQ(scene().viewZoom, expected.viewZoom);
  EXPECT_EQ(scene().axisX, expected.axisX);
  EXPECT_EQ(scene().model.pointsA, expected.model.pointsA);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeypadTwinTest, ::testing::ValuesIn(kTwins),
                         [](const ::testing::TestParamInfo<Twin>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(DrawKeysTest, KeypadKeysWithoutACharacterChangeNothing)
{
  const CollisionScene before = scene();
  // None of these keypad keys is among the twins, and none may move pan, zoom or the axes.
  for (Qt::Key key : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Clear})
    QTest::keyClick(w->picDraw(), key, Qt::KeypadModifier);
  EXPECT_EQ(scene().viewPanX, before.viewPanX);
  EXPECT_EQ(scene().viewPanY, before.viewPanY);
  EXPECT_EQ(scene().viewZoom, before.viewZoom);
  EXPECT_EQ(scene().axisX, before.axisX);
}

TEST_F(DrawKeysTest, SpaceSwitchesModesAndHeldDownDoesNotFlicker)
{
  QTest::keyClick(w->picDraw(), Qt::Key_Space);
  EXPECT_TRUE(w->navigation().rotationMode);
  EXPECT_EQ(w->picDraw()->cursor().shape(), Qt::CrossCursor);
  // The final true marks an auto-repeat; a held space must not toggle the mode back on each
  // repeat.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
  QCoreApplication::sendEvent(w->picDraw(), &repeat);
  EXPECT_TRUE(w->navigation().rotationMode);
  QTest::keyClick(w->picDraw(), Qt::Key_Space);
  EXPECT_FALSE(w->navigation().rotationMode);
  EXPECT_EQ(w->picDraw()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DrawKeysTest, ArrowsTurnInTheTurningModeAsTheMouseDoes)
{
  QTest::keyClick(w->picDraw(), Qt::Key_Space);
  // 4 atan(1) is pi, so the key turns by that fraction of a half turn.
  const double angle = 4 * std::atan(1.0) * kKeyTurnFraction;
  const Vec3 x = scene().axisX.to;
  const Vec3 y = scene().axisY.to;
  // Right swings the near side right, as a movement of the mouse to the right does.
  QTest::keyClick(w->picDraw(), Qt::Key_Right, Qt::KeypadModifier);
  // A turn about the vertical axis: for x = (x, 0, 0), x' = x cos a and z' = -x sin a.
  EXPECT_NEAR(scene().axisX.to.x, x.x * std::cos(angle), 1e-9);
  EXPECT_NEAR(scene().axisX.to.z, -x.x * std::sin(angle), 1e-9);
  QTest::keyClick(w->picDraw(), Qt::Key_Left);
  // Left undoes Right by the same angle, bringing x back to its start within rounding.
  EXPECT_NEAR(scene().axisX.to.x, x.x, 1e-9);
  // Down swings it down: y turns toward the viewer.
  QTest::keyClick(w->picDraw(), Qt::Key_Down);
  EXPECT_NEAR(scene().axisY.to.y, y.y * std::cos(angle), 1e-9);
  EXPECT_NEAR(scene().axisY.to.z, y.y * std::sin(angle), 1e-9);
  QTest::keyClick(w->picDraw(), Qt::Key_Up);
  EXPECT_NEAR(scene().axisY.to.y, y.y, 1e-9);
  // Pan and zoom stay as they were: the arrows turn here, nothing else.
  EXPECT_EQ(scene().viewPanX, 0);
  EXPECT_EQ(scene().viewPanY, 0);
  const CollisionScene before = scene();
  // In turning mode the keypad Home key leaves the x axis as it was.
  QTest::keyClick(w->picDraw(), Qt::Key_Home, Qt::KeypadModifier);
  EXPECT_EQ(scene().axisX, before.axisX);
}

TEST_F(DrawKeysTest, DescriptionSaysTheSpeedsAndModeAndFollowsTheViewAtMostOncePerSecond)
{
  EXPECT_EQ(w->picDraw()->accessibleName(), "collision situation");
  EXPECT_TRUE(description().contains("velocity of A 50.000 before, 30.000 after"));
  EXPECT_TRUE(description().contains("velocity of B 0.500 before, 40.000 after"));
  EXPECT_TRUE(description().contains("zoom 0.5, moved 0.0 right and 0.0 up"));
  EXPECT_TRUE(description().contains("normal mode"));

  QTest::keyClick(w->picDraw(), '8');
  // This press falls at the same instant as the last description, so the text stays as it was.
  EXPECT_TRUE(description().contains("moved 0.0 right and 0.0 up")); // within the second
  now += std::chrono::milliseconds(999);
  QTest::keyClick(w->picDraw(), '8');
  EXPECT_TRUE(description().contains("moved 0.0 right and 0.0 up"));
  now += std::chrono::milliseconds(1);
  // At exactly 1000 ms the limit is reached, so this press refreshes the text; the limit counts a
  // full second as enough.
  QTest::keyClick(w->picDraw(), '8');
  EXPECT_TRUE(description().contains("moved 0.0 right and 6.0 up"));

  // A change of mode is told at once, whatever the clock.
  QTest::keyClick(w->picDraw(), Qt::Key_Space);
  // now has not moved since the last refresh, yet the mode change still appears.
  EXPECT_TRUE(description().contains("turning mode"));
}

} // namespace
} // namespace spherion
