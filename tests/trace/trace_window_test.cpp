/*
 * Checks the trace window on its own: its names, fonts, geometry and stopped timer, that its
 * surface shows the retained frame inside a 2 px border, that a close from the frame only emits
 * closeRequested, and that the "View" submenu and setViewOptions keep one set of options in step.
 * Drawing goes through the same drawTrace as the drawing tests, into the surface's own image.
 */
#include "trace_window.h"

#include "sim_state.h"
#include "trace_draw.h"
#include "trace_surface.h"
#include "trace_view_menu.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace spherion {
namespace {

TEST(TraceWindow, LaidOutAsTheProgramShowsIt)
{
  TraceWindow w;
  EXPECT_EQ(w.objectName(), "frmTrace");
  EXPECT_EQ(w.windowTitle(), "Spherion Sphere Trace");
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(w.font().bold());
  EXPECT_EQ(w.font().pointSize(), 9);
  // 7680, 2895 twips; 6975 x 7695 twips.
  EXPECT_EQ(w.pos(), QPoint(512, 193));
  EXPECT_EQ(w.size(), QSize(465, 513));

  auto* pic = w.findChild<TraceSurface*>("picTrace");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->geometry(), QRect(8, 8, 449, 449));
  // 449 wide less a 2 px border on each side leaves 445, the same 2T (T = 222.5) that
  // makeTraceImage gives at device ratio 1.
  EXPECT_EQ(pic->contentsRect().size(), QSize(445, 445));

  struct ButtonCase {
    const char* name;
    const char* caption;
    QRect geometry;
  };
  for (const ButtonCase& b : {ButtonCase{"cmdStop", "stop", QRect(72, 472, 81, 25)},
                              ButtonCase{"cmdEnd", "end", QRect(192, 472, 81, 25)},
                              ButtonCase{"cmdQuit", "quit", QRect(312, 472, 81, 25)}}) {
    auto* button = w.findChild<QPushButton*>(b.name);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->text(), b.caption);
    EXPECT_EQ(button->geometry(), b.geometry) << b.name;
    EXPECT_TRUE(button->isEnabled()) << b.name;
  }

  auto* timer = w.findChild<QTimer*>("tmrTrace");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 100);
  EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
  EXPECT_FALSE(timer->isSingleShot());
  // The timer is created stopped; only its 100 ms repeating precise setup is fixed here.
  EXPECT_FALSE(timer->isActive());
}

TEST(TraceWindow, SurfaceRepaintsItsRetainedFrameInsideTheBorder)
{
  TraceWindow w;
  SimState s;
  applyStartupConstants(s);
  // drawTrace writes into the surface's retained image in place, so the frame exists before the
  // window is first shown and painted.
  drawTrace(w.picTrace()->prepareImage(), s);
  w.show();
  const QImage shown = w.picTrace()->grab().toImage();
  const QImage& frame = w.picTrace()->image();
  // At ratio 1 each frame pixel is one widget pixel, so the comparison below needs only the border
  // offset.
  ASSERT_EQ(frame.devicePixelRatio(), 1.0);
  // A's centre and a dot of the far wall's edge, offset by the 2 px border; the border
  // itself is not the drawing's black.
  for (auto [x, y] : {std::pair{222, 139}, {222, 306}, {111, 111}, {30, 200}})
    EXPECT_EQ(shown.pixel(x + 2, y + 2), frame.pixel(x, y)) << x << ", " << y;
  EXPECT_NE(QColor(shown.pixel(0, 200)), QColor(Qt::black));
}

TEST(TraceWindow, FrameCloseIsLeftToTheRun)
{
  TraceWindow w;
  w.show();
  QSignalSpy spy(&w, &TraceWindow::closeRequested);
  // close() returns false because the close is refused; the signal is emitted exactly once and the
  // window stays visible.
  EXPECT_FALSE(w.close());
  EXPECT_EQ(spy.count(), 1);
  EXPECT_TRUE(w.isVisible());
}

// The picture's "View" submenu sets the window's view, and a setter from elsewhere shows in
// the submenu; each change is told once.
TEST(TraceWindow, ViewSwitchesAreTheWindowsOwnState)
{
  TraceWindow w;
  const QList<QAction*> entries = w.picTrace()->actions();
  // At least two entries are needed before indexing the submenu action and the separator after it.
  ASSERT_GE(entries.size(), 2);
  EXPECT_EQ(entries[0]->menu(), w.viewMenu());
  EXPECT_EQ(entries[0]->text(), "View");
  EXPECT_TRUE(entries[1]->isSeparator());
  EXPECT_EQ(w.viewOptions(), TraceViewOptions{});

  QSignalSpy spy(&w, &TraceWindow::viewOptionsChanged);
  // A missing action is recorded as a failure but still returns null; the ASSERT after the lookups
  // stops the test before any null is used.
  const auto entry = [&](const char* name) {
    auto* action = w.viewMenu()->findChild<QAction*>(name);
    if (!action)
      ADD_FAILURE() << name;
    return action;
  };
  QAction* velocity = entry("actVelocityArrows");
  QAction* momentum = entry("actMomentumArrows");
  QAction* centre = entry("actCentreOfMass");
  QAction* frame = entry("actCentreOfMassFrame");
  ASSERT_TRUE(velocity && momentum && centre && frame);
  for (QAction* a : {velocity, momentum, centre, frame}) {
    EXPECT_TRUE(a->isCheckable());
    EXPECT_FALSE(a->isChecked());
  }

  // Each click is applied to the state left by the one before, so the order matters: momentum
  // after velocity replaces the arrow kind, and momentum a second time turns arrows off.
  const struct {
    QAction* action;
    TraceViewOptions after;
  } clicks[] = {
      {velocity, {TraceArrows::Velocity, false, TraceFrame::Box}},
      {momentum, {TraceArrows::Momentum, false, TraceFrame::Box}}, // one kind at a time
      {centre, {TraceArrows::Momentum, true, TraceFrame::Box}},
      {frame, {TraceArrows::Momentum, true, TraceFrame::CentreOfMass}},
      {momentum, {TraceArrows::None, true, TraceFrame::CentreOfMass}}, // none at all
      {centre, {TraceArrows::None, false, TraceFrame::CentreOfMass}},
  };
  int told = 0;
  for (const auto& click : clicks) {
    click.action->trigger();
    EXPECT_EQ(w.viewOptions(), click.after) << click.action->objectName().toStdString();
    // ASSERT rather than EXPECT: a missing or doubled signal would make every later count and
    // spy.last() wrong.
    ASSERT_EQ(spy.count(), ++told);
    EXPECT_EQ(spy.last().at(0).value<TraceViewOptions>(), click.after);
  }
  // With arrows at None, neither exclusive arrow action is left checked.
  EXPECT_FALSE(velocity->isChecked());
  EXPECT_FALSE(momentum->isChecked());

  const TraceViewOptions set{TraceArrows::Velocity, true, TraceFrame::Box};
  w.setViewOptions(set);
  EXPECT_EQ(spy.count(), ++told);
  EXPECT_TRUE(velocity->isChecked());
  EXPECT_FALSE(momentum->isChecked());
  EXPECT_TRUE(centre->isChecked());
  EXPECT_FALSE(frame->isChecked());
  // Setting the same options again must neither emit nor change the checks.
  w.setViewOptions(set);
  EXPECT_EQ(spy.count(), told); // no change, nothing told
}

} // namespace
} // namespace spherion
