/*
 * Checks where windows are put on a screen. placeWindow takes a wanted place, the inside size, the
 * frame's margins, the available area and two lists of control rectangles, and returns the
 * top-left corner of the frame. placeResizable takes the same plus other windows and a least
 * inside size, and returns a whole frame that may be smaller than asked. Both suites run a table
 * of named cases, one test each, and also demand that the frame lies on the available area
 * whenever it can fit. A last test shows real ProgramWindows and checks that a control marked with
 * keepUncovered stays in sight.
 */
#include "window_place.h"

#include "program_style.h"
#include "program_window.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

namespace spherion::ui {
namespace {

// One fixed-size placement. keepClear holds rectangles the frame must not cover. otherControls
// alone never move the window, yet they steer where it goes once it must move, as the double-scale
// cases show. expected is the frame's top-left corner, not the inside's.
struct PlaceCase {
  const char* name;
  QRect available;
  QMargins frame;
  QPoint wanted;
  QSize inside;
  QList<QRect> keepClear;
  QList<QRect> otherControls;
  QPoint expected;
};

// Lets gtest name a failing case by its name rather than printing its bytes.
void PrintTo(const PlaceCase& c, std::ostream* os)
{
  *os << c.name;
}

// The status window (314 x 270 inside, wanted at 173, 470) and the configuration window's
// "collision situation" check box and its fields above it, on a bare X server and below a
// window manager's 28-pixel title bars.
const QSize kStatus(314, 270);
const QPoint kStatusPlace(173, 470);
const QRect kCheckBoxBare(262, 449, 190, 19);
// Its bottom row is 478 + 19 - 1 = 496. At the wanted y of 470, the status frame, 270 + 28 + 1 =
// 299 rows tall, would cover rows 478..496, so the title-bar case puts its top at 497.
const QRect kCheckBoxFramed(263, 478, 190, 19);
const QRect kFieldsFramed(39, 80, 430, 390);
// Margins of 1 left, 28 top, 1 right and 1 bottom turn the 314 x 270 status window into a 316 x
// 299 frame. On a 768-row screen its top can then be at most 768 - 299 = 469, the y of the
// beside-the-box case, and on 600 rows at most 301.
const QMargins kFrame(1, 28, 1, 1);

// clang-format off
const PlaceCase kPlaceCases[] = {
    {"BareServerKeepsTheLayoutsPlace", QRect(0, 0, 1024, 768), {}, kStatusPlace, kStatus,
     {kCheckBoxBare}, {}, kStatusPlace},
    {"TitleBarsMoveTheStatusJustBelowTheCheckBox", QRect(0, 0, 1280, 1024), kFrame, kStatusPlace,
     kStatus, {kCheckBoxFramed}, {kFieldsFramed}, QPoint(173, 497)},
    {"NoRoomBelowMovesItBesideTheCheckBox", QRect(0, 0, 1024, 768), kFrame, kStatusPlace, kStatus,
     {kCheckBoxFramed}, {kFieldsFramed}, QPoint(453, 469)},
    {"DoubleScaleOnSixteenHundredByTwelveHundredMovesItUp", QRect(0, 0, 800, 600), kFrame,
     kStatusPlace, kStatus, {}, {}, QPoint(173, 301)},
    {"DoubleScaleWithTheCheckBoxGoesBesideItRatherThanOverTheFields", QRect(0, 0, 800, 600),
     kFrame, kStatusPlace, kStatus, {kCheckBoxFramed}, {kFieldsFramed}, QPoint(453, 301)},
    {"WithoutOtherControlsTheNearestClearPlaceWins", QRect(0, 0, 800, 600), kFrame, kStatusPlace,
     kStatus, {kCheckBoxFramed}, {}, QPoint(173, 179)},
    {"OffTheRightAndTheBottom", QRect(0, 0, 800, 600), QMargins(2, 2, 2, 2), QPoint(512, 193),
     QSize(465, 513), {}, {}, QPoint(331, 83)},
    {"PanelsAtTheTopAndLeftAreAvoided", QRect(48, 32, 1232, 992), kFrame, QPoint(30, 10),
     QSize(441, 433), {}, {}, QPoint(48, 32)},
    {"SecondScreenToTheLeft", QRect(-1280, 0, 1280, 1024), kFrame, QPoint(-1400, 900),
     QSize(200, 100), {}, {}, QPoint(-1280, 895)},
    {"LargerThanTheScreenKeepsItsTitleBarInSight", QRect(0, 0, 400, 300), kFrame,
     QPoint(100, 100), QSize(500, 400), {}, {}, QPoint(0, 0)},
    {"NoPlaceOnTheScreenClearsTheControlSoTheScreenWins", QRect(0, 0, 400, 300), {},
     QPoint(0, 0), QSize(390, 290), {QRect(100, 100, 50, 20)}, {}, QPoint(0, 0)},
    {"OtherControlsAloneMoveNothing", QRect(0, 0, 1024, 768), kFrame, QPoint(30, 41),
     QSize(441, 433), {QRect(600, 600, 20, 20)}, {QRect(100, 100, 50, 50)}, QPoint(30, 41)},
    {"ClearOfEveryControlNotJustTheOneCovered", QRect(0, 0, 1024, 768), {}, QPoint(100, 100),
     QSize(100, 100),
     {QRect(100, 190, 10, 10), QRect(150, 92, 10, 5), QRect(205, 150, 5, 5)}, {},
     QPoint(100, 200)},
};
// clang-format on

class PlaceWindow : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceWindow, GivesTheFramesCorner)
{
  const PlaceCase& c = GetParam();
  // The seventh member, which the resizable cases fill with other windows, stays empty here.
  const QPoint place =
      placeWindow({c.wanted, c.inside, c.frame, c.available, c.keepClear, c.otherControls, {}});
  EXPECT_EQ(place, c.expected);
  // grownBy adds the margins to the size. For example, OffTheRightAndTheBottom's 465 x 513 with
  // 2-pixel margins is a 469 x 517 frame, which on 800 x 600 puts the corner at 800 - 469 = 331
  // and 600 - 517 = 83.
  const QRect frame(place, c.inside.grownBy(c.frame));
  const bool fits = frame.width() <= c.available.width() && frame.height() <= c.available.height();
  // A frame larger than the area is not checked for containment.
  // LargerThanTheScreenKeepsItsTitleBarInSight's 502 x 429 frame on 400 x 300 goes to 0, 0: its
  // top-left stays on the screen and the rest runs over.
  if (fits) {
    EXPECT_TRUE(c.available.contains(frame)) << "off the screen";
  }
}

// Each case's name becomes its test's name, so names must be unique and hold only letters, digits
// and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Table, PlaceWindow, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One resizable placement: least is the smallest inside size the window may be cut down to.
struct ResizableCase {
  const char* name;
  QRect available;
  QPoint wanted;
  QSize inside, least;
  QList<QRect> keepClear, otherControls, otherWindows;
  QRect expected; // the frame
};

void PrintTo(const ResizableCase& c, std::ostream* os)
{
  *os << c.name;
}

// A bar of buttons across the screen's middle, as a run's buttons can be at twice the scale.
const QRect kBar(0, 500, 1000, 20);
// The bar's rows 500..519 split this screen into 500 clear rows above it and 280 below, the frame
// heights of the two shrunk cases. A 10 x 10 mark at row 250 spoils the upper part, so in that
// case the lower box wins.
const QRect kScreen(0, 0, 1000, 800);

// clang-format off
const ResizableCase kResizableCases[] = {
    {"RoomEnoughKeepsTheWholeSizeAndPlace", kScreen, QPoint(50, 40), QSize(400, 300),
     QSize(200, 100), {kBar}, {}, {}, QRect(50, 40, 402, 330)},
    {"LargerThanTheScreenShrinksToIt", QRect(0, 0, 800, 600), QPoint(985, 41), QSize(900, 900),
     QSize(500, 400), {}, {}, {}, QRect(0, 0, 800, 600)},
    {"ShrunkAboveTheBarWhereMostRoomIs", kScreen, QPoint(0, 0), QSize(900, 700), QSize(300, 200),
     {kBar}, {}, {}, QRect(0, 0, 902, 500)},
    {"BesideAnotherWindowRatherThanOverItsControls", kScreen, QPoint(0, 0), QSize(900, 700),
     QSize(300, 200), {kBar}, {QRect(10, 10, 380, 380)}, {QRect(0, 0, 400, 400)},
     QRect(400, 0, 600, 500)},
    {"BelowTheBarWhereTheLargestClearBoxIs", kScreen, QPoint(0, 0), QSize(900, 700),
     QSize(300, 200), {kBar, QRect(500, 250, 10, 10)}, {}, {}, QRect(0, 520, 902, 280)},
    {"NoBoxHoldsTheLeastSizeSoTheScreenWins", QRect(0, 0, 400, 300), QPoint(0, 0),
     QSize(390, 290), QSize(380, 280), {QRect(100, 100, 50, 20)}, {}, {}, QRect(0, 0, 392, 300)},
};
// clang-format on

class PlaceResizable : public ::testing::TestWithParam<ResizableCase> {};

TEST_P(PlaceResizable, GivesTheFrame)
{
  const ResizableCase& c = GetParam();
  // With these margins an inside of 400 x 300 becomes a 402 x 330 frame, the first case's result.
  // A least inside of 380 x 280 would need 310 rows, more than a 300-row screen has, so that case
  // gets the whole screen height.
  const QMargins frame(1, 28, 1, 2);
  const QRect placed = placeResizable(
      {c.wanted, c.inside, frame, c.available, c.keepClear, c.otherControls, c.otherWindows},
      c.least);
  EXPECT_EQ(placed, c.expected);
  // Unlike the fixed-size cases, every resizable result must lie on the area, since the frame can
  // be shrunk to fit.
  EXPECT_TRUE(c.available.contains(placed)) << "off the screen";
}

INSTANTIATE_TEST_SUITE_P(Table, PlaceResizable, ::testing::ValuesIn(kResizableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Real windows on the test screen: one whose layout puts it partly below the screen, and
// which the screen's edge would push over a check box that another window keeps uncovered.
TEST(PlaceWhenShown, AShownWindowLiesOnTheScreenAndLeavesTheMarkedControlInSight)
{
  ProgramWindow owner(QStringLiteral("frmOwner"), QStringLiteral("Owner"),
                      twipRect(450, 615, 6615, 6495));
  auto* check = new QCheckBox(QStringLiteral("keep me"), &owner);
  check->setGeometry(twipRect(3480, 6120, 2850, 285));
  // Marks the check box as a control that windows shown later are to leave uncovered.
  keepUncovered(check);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  const QRect available = owner.screen()->availableGeometry();
  // The box's rectangle in screen coordinates, to compare with frame geometries.
  const QRect checkOnScreen(check->mapToGlobal(QPoint(0, 0)), check->size());

  // Tall enough that, pushed up against the screen's bottom, it would reach over the box.
  const QRect wanted(173, available.bottom() - 50, 314,
                     available.bottom() - checkOnScreen.top() + 40);
  // The setup only means something if the window is well shorter than the screen, so that it can
  // be moved clear of the box instead of having to cover it.
  ASSERT_LT(wanted.height(), available.height() - 80);
  ProgramWindow window(QStringLiteral("frmPlaced"), QStringLiteral("Placed"), wanted);
  // Placement happens on show; the constructor keeps the place asked for.
  EXPECT_EQ(window.pos(), wanted.topLeft()); // until it is shown
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  EXPECT_TRUE(available.contains(window.frameGeometry())) << "off the screen";
  EXPECT_FALSE(window.frameGeometry().intersects(checkOnScreen)) << "covers the check box";
  EXPECT_EQ(window.size(), wanted.size()); // moved, never shrunk

  // A disabled control needs no room: the next window goes as far down as the screen lets it.
  window.hide();
  check->setEnabled(false);
  ProgramWindow again(QStringLiteral("frmAgain"), QStringLiteral("Again"), wanted);
  again.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
  // With the box disabled nothing holds the window up. It keeps the wanted column and is pushed up
  // only until its frame's bottom row meets the available area's bottom row.
  EXPECT_EQ(again.frameGeometry().left(), wanted.left());
  EXPECT_EQ(again.frameGeometry().bottom(), available.bottom());
}

} // namespace
} // namespace spherion::ui
