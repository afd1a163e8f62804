/*
 * Tests the collision view's draw window by driving it with Qt events. The fixture loads the
 * shipped model into a simulation state and scene. capture() runs one collision step and hands it
 * to the view, which opens and fills the window. The tests then send tooltips, clicks, key presses
 * and closes, and check the fields, the cursor, the scene values, the canvas image and the
 * `resumed` counter, which the view's callback increments. A closed window is destroyed only when
 * deferred deletions are delivered, so processDeletes() must run before a test expects
 * view.window() to be null.
 */
#include "canvas_probe.h"
#include "collision_view.h"
#include "draw_window.h"
#include "scene_fixture.h"
#include "shipped_model.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>

namespace spherion {
namespace {

using testing_support::collisionStep;

using testing::shippedModel;

// Delivers posted deletions so a closed window is really destroyed.
void processDeletes()
{
  // processEvents alone does not run deferred deletions queued outside a running event loop, so
  // they are sent explicitly first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

class CollisionViewTest : public ::testing::Test {
protected:
  // `s` and `resumed` are declared before `view`, so both exist before the view's constructor can
  // use them; the callback only counts calls.
  CollisionViewTest() : view(s, [this] { ++resumed; })
  {
    // The state and scene hold the shipped model before any test captures.
    testing_support::startUp(s, view.scene(), shippedModel());
  }

  DrawWindow& capture()
  {
    // Each call runs a fresh collision step, so a test can capture again after the previous window
    // is gone.
    view.capture(collisionStep(s));
    return *view.window();
  }
  QString text(const char* name) const
  {
    // Assumes the window is open and has a line edit of that name, since the result is
    // dereferenced unchecked.
    return view.window()->findChild<QLineEdit*>(QString::fromUtf8(name))->text();
  }
  QImage picture() const { return view.window()->picDraw()->canvas().image(); }

  SimState s;
  int resumed = 0;
  CollisionView view;
};

// The surface's tip, one long line of text, is shown as a paragraph of a few lines, not as
// one line three times the window's width; its text is the fixed one.
TEST_F(CollisionViewTest, TheSurfacesTipWraps)
{
  DrawWindow& w = capture();
  QWidget* surface = w.picDraw();
  // A ToolTip help event makes the surface show its tip as a hover would, without moving the real
  // mouse.
  QHelpEvent hover(QEvent::ToolTip, QPoint(10, 10), surface->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(surface, &hover);
  ASSERT_TRUE(QToolTip::isVisible());
  // Qt word-wraps only tips whose text looks like rich text, so the shown text must pass that
  // check and still contain the fixed tip.
  EXPECT_TRUE(Qt::mightBeRichText(QToolTip::text())) << QToolTip::text().toStdString();
  EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8(kDrawSurfaceTip)));
  QLabel* tip = nullptr;
  // The label that shows a tip is a private top-level class, so it can only be found by its class
  // name.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("QTipLabel") && top->isVisible())
      tip = qobject_cast<QLabel*>(top);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->wordWrap());
  // This is the width the tip would need on one line; the shown label must be under half of it and
  // taller than two text lines.
  const int oneLine = tip->fontMetrics().horizontalAdvance(surface->toolTip());
  EXPECT_LT(tip->width(), oneLine / 2);
  EXPECT_GT(tip->height(), 2 * tip->fontMetrics().height());
  QToolTip::hideText();
}

TEST_F(CollisionViewTest, WindowIsLaidOutAsTheProgramsOthers)
{
  // createWindow builds the window without showing it, so the starting state is checked before any
  // capture fills it.
  DrawWindow& w = view.createWindow();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.objectName(), "frmDraw");
  EXPECT_EQ(w.windowTitle(), "Spherion Draw");
  EXPECT_EQ(w.size(), QSize(385, 478));
  EXPECT_EQ(w.picDraw()->objectName(), "picDraw");
  EXPECT_EQ(w.picDraw()->innerWidth(), 365);
  EXPECT_EQ(w.picDraw()->innerHeight(), 365);
  EXPECT_EQ(w.picDraw()->toolTip(), QString::fromUtf8(kDrawSurfaceTip));
  EXPECT_EQ(w.picDraw()->toolTip().left(9), QString::fromUtf8("［軸芯：緑(x)、"));
  auto* close = w.findChild<QPushButton*>("cmdClose");
  ASSERT_TRUE(close);
  EXPECT_EQ(close->text(), "close");
  EXPECT_TRUE(close->isDefault());
  // All four speed fields start at "0.000" and are right-aligned.
  for (const char* name : {"txtBVA", "txtBVB", "txtAVA", "txtAVB"}) {
    auto* field = w.findChild<QLineEdit*>(name);
    ASSERT_TRUE(field) << name;
    EXPECT_EQ(field->text(), "0.000");
    EXPECT_TRUE(field->alignment() & Qt::AlignRight);
  }
}

TEST_F(CollisionViewTest, CaptureShowsTheSceneTheSpeedsAndTakesTheKeys)
{
  DrawWindow& w = capture();
  EXPECT_TRUE(w.isVisible());
  // These are the shipped model's speeds from one collision step, shown with three decimals.
  EXPECT_EQ(text("txtBVA"), "50.000");
  EXPECT_EQ(text("txtBVB"), "0.500");
  EXPECT_EQ(text("txtAVA"), "30.000");
  EXPECT_EQ(text("txtAVB"), "40.000");
  // The arrow cursor marks the key mode, and focus on the surface lets keys reach it at once.
  EXPECT_EQ(w.picDraw()->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(w.focusWidget(), w.picDraw());
  EXPECT_GT(testing_support::countColour(w.picDraw()->canvas(), PaletteColour::LightRed), 0);
  EXPECT_EQ(resumed, 0);

  // What the window shows is what was drawn.
  const QImage shown = w.picDraw()->grab().toImage();
  // The contents rectangle skips the surface's frame, so its 365-pixel square is exactly the
  // canvas; the conversion lets the images compare pixel by pixel.
  const QPoint inner = w.picDraw()->contentsRect().topLeft();
  EXPECT_EQ(shown.copy(QRect(inner, QSize(365, 365))).convertToFormat(QImage::Format_RGB32),
            picture());
}

TEST_F(CollisionViewTest, CloseResumesOnceAndDestroysTheWindow)
{
  DrawWindow& w = capture();
  // Clicking close resumes once; deleting the window afterwards must not resume again.
  QTest::mouseClick(w.findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
  EXPECT_EQ(resumed, 1);
  processDeletes();
  EXPECT_EQ(view.window(), nullptr);
  EXPECT_EQ(resumed, 1);
}

TEST_F(CollisionViewTest, EnterClosesInEitherModeEscapeDoesNot)
{
  // Each pass captures a fresh window, but `resumed` carries over, so the turning pass expects one
  // more.
  for (bool turning : {false, true}) {
    DrawWindow& w = capture();
    // A click on the surface switches to turning mode.
    if (turning)
      QTest::mouseClick(w.picDraw(), Qt::LeftButton);
    // Escape is handled, but it neither closes the window nor resumes.
    QTest::keyClick(w.picDraw(), Qt::Key_Escape);
    EXPECT_EQ(resumed, turning ? 1 : 0);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(w.picDraw(), Qt::Key_Return);
    EXPECT_EQ(resumed, turning ? 2 : 1);
    processDeletes();
    EXPECT_EQ(view.window(), nullptr);
  }
}

TEST_F(CollisionViewTest, ClosingThroughTheFrameActsAsClose)
{
  // Closing as the window frame would takes the same path as the close button.
  capture().close();
  EXPECT_EQ(resumed, 1);
  processDeletes();
  EXPECT_EQ(view.window(), nullptr);
}

// Every button switches the mode, but a right button that opens the surface's menu does not.
// The press is sent straight to the surface, so no menu opens to block the test.
TEST_F(CollisionViewTest, ButtonsSwitchTheModeButTheOneThatOpensTheMenu)
{
  const struct {
    Qt::MouseButton button;
    Qt::ContextMenuPolicy menu;
    Qt::CursorShape after;
  } cases[] = {
      {Qt::LeftButton, Qt::DefaultContextMenu, Qt::CrossCursor},
      {Qt::RightButton, Qt::DefaultContextMenu, Qt::CrossCursor},
      {Qt::MiddleButton, Qt::DefaultContextMenu, Qt::CrossCursor},
      {Qt::LeftButton, Qt::ActionsContextMenu, Qt::CrossCursor},
      {Qt::RightButton, Qt::ActionsContextMenu, Qt::ArrowCursor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "button " << static_cast<int>(c.button) << ", menu "
                                      << static_cast<int>(c.menu));
    DrawWindow& w = capture();
    DrawSurface* pic = w.picDraw();
    // Only a right press under ActionsContextMenu keeps the arrow cursor; every other case becomes
    // a cross.
    pic->setContextMenuPolicy(c.menu);
    ASSERT_EQ(pic->cursor().shape(), Qt::ArrowCursor);
    const QPointF at(100, 100);
    QMouseEvent press(QEvent::MouseButtonPress, at, pic->mapToGlobal(at), c.button, c.button,
                      Qt::NoModifier);
    QApplication::sendEvent(pic, &press);
    EXPECT_EQ(pic->cursor().shape(), c.after);
    // Each case closes and deletes its window, so the next capture starts from the key mode.
    w.close();
    processDeletes();
  }
}

TEST_F(CollisionViewTest, ClickSwitchesToTurningWhereTheMouseTurnsAndKeysAreLost)
{
  DrawWindow& w = capture();
  DrawSurface* pic = w.picDraw();
  const QImage start = picture();
  QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(100, 100));
  EXPECT_EQ(pic->cursor().shape(), Qt::CrossCursor);

  // The first move only records where the mouse is, so nothing turns yet.
  QTest::mouseMove(pic, QPoint(100, 100));
  EXPECT_EQ(picture(), start); // the first movement only records the place
  // The frame is 2 pixels wide on both sides, so positions inside shift alike.
  QTest::mouseMove(pic, QPoint(100, 100) + QPoint(qRound(365.0 / 8), 0));
  // The move is qRound(365 / 8) = 46 pixels against an eighth of the width, 45.625, so the angle
  // is atan(46 / 45.625), about 0.79 rad; the x axis end, 132.5 long, turns by it in the x-z
  // plane.
  const double turned = std::atan(qRound(365.0 / 8) / (365.0 / 8));
  EXPECT_NEAR(view.scene().axisX.to.x, 132.5 * std::cos(turned), 1e-9);
  EXPECT_NEAR(view.scene().axisX.to.z, -132.5 * std::sin(turned), 1e-9);
  const QImage afterTurn = picture();
  EXPECT_NE(afterTurn, start);

  // In turning mode these keys are dropped: pan stays 0, zoom stays 0.5 and the image does not
  // change.
  QTest::keyClick(pic, '8');
  QTest::keyClick(pic, '+');
  EXPECT_EQ(view.scene().viewPanY, 0);
  EXPECT_EQ(view.scene().viewZoom, 0.5);
  EXPECT_EQ(picture(), afterTurn);

  // A second click returns to the key mode and restores the arrow.
  QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(pic->cursor().shape(), Qt::ArrowCursor);
  QTest::keyClick(pic, '8');
  // In key mode '8' pans up by 2, and keypad plus raises the zoom from 0.5 to 0.6.
  QTest::keyClick(pic, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(view.scene().viewPanY, 2);
  EXPECT_DOUBLE_EQ(view.scene().viewZoom, 0.6);
  EXPECT_NE(picture(), afterTurn);
  EXPECT_EQ(resumed, 0);
}

TEST_F(CollisionViewTest, LaterCaptureResetsTheViewButKeepsAsTurn)
{
  DrawWindow& first = capture();
  QTest::mouseClick(first.picDraw(), Qt::LeftButton);
  // Turning mode is on after the click, so this '7' is dropped and only the next one turns.
  QTest::keyClick(first.picDraw(), '7'); // lost: turning mode
  QTest::mouseClick(first.picDraw(), Qt::LeftButton);
  QTest::keyClick(first.picDraw(), '7');
  QTest::keyClick(first.picDraw(), '-');
  QTest::mouseClick(first.picDraw(), Qt::LeftButton); // leave it in turning mode
  // A snapshot of A's points after one turn of 5 degrees and a '-' zoom.
  const std::vector<ModelPointRow> turnedA = view.scene().model.pointsA;
  QTest::keyClick(first.picDraw(), Qt::Key_Return);
  processDeletes();
  ASSERT_EQ(view.window(), nullptr);

  DrawWindow& second = capture();
  EXPECT_EQ(second.picDraw()->cursor().shape(), Qt::ArrowCursor);
  EXPECT_FALSE(second.navigation().rotationMode);
  // A later capture rebuilds the view: key mode again, zoom back to 0.5 and the x axis back to its
  // full 132.5, while the turned model points are kept.
  EXPECT_EQ(view.scene().viewZoom, 0.5);
  EXPECT_EQ(view.scene().model.pointsA, turnedA);
  // atan(1) * 4 is pi, so the angle is 5 degrees; the '7' pressed in turning mode added nothing.
  EXPECT_NEAR(view.scene().model.pointsA[1][1], -50 * std::sin(5 * std::atan(1.0) * 4 / 180), 1e-9);
  EXPECT_NEAR(view.scene().axisX.to.x, 132.5, 1e-12); // rebuilt
  EXPECT_EQ(resumed, 1);
}

} // namespace
} // namespace spherion
