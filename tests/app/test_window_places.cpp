#include "about_launcher.h"
#include "about_window.h"
#include "graphs_window.h"
#include "run_fixture.h"
#include "run_tools.h"

#include <QScreen>

namespace spherion::testing {
namespace {

// Where the program's windows come up on the test screen, which is smaller than the
// layout's: the trace window's place reaches past its right edge.
class WindowPlacesTest : public RunTest {
protected:
  QRect available() const { return config()->screen()->availableGeometry(); }

  static QRect onScreen(const QWidget* control)
  {
    return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
  }
  QRect checkBoxOnScreen() const { return onScreen(chkCS()); }

  // Windows wider than the room beside the check box cannot keep clear of it here.
  enum class CheckBox { KeptClear, MayBeCovered };

  void expectOnScreen(QWidget* window, const char* name, CheckBox checkBox) const
  {
    ASSERT_NE(window, nullptr) << name;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << name;
    EXPECT_TRUE(available().contains(window->frameGeometry())) << name << " reaches off the screen";
    if (checkBox == CheckBox::KeptClear) {
      EXPECT_FALSE(window->frameGeometry().intersects(checkBoxOnScreen()))
          << name << " covers \"collision situation\"";
    }
  }
};

TEST_F(WindowPlacesTest, EveryWindowOfAnAnimatedRunAndItsCollisionViewStaysOnTheScreen)
{
  ASSERT_GT(QRect(512, 193, 465, 513).right(), available().right())
      << "the test screen is larger than assumed";
  expectOnScreen(config(), "frmConfig", CheckBox::MayBeCovered);

  typeSphere("A", "10", "200", {"0", "-1", "0.1"});
  typeSphere("B", "20", "150", {"0", "1", "0"});
  clickCheckBox();
  click("cmdStart");
  expectRunning();
  expectOnScreen(trace(), "frmTrace", CheckBox::MayBeCovered);
  expectOnScreen(app->statusWindow(), "frmStatus", CheckBox::KeptClear);
  EXPECT_EQ(trace()->size(), QSize(465, 513)); // moved, never shrunk
  // Nor does the status window hide the run's own buttons.
  for (const char* name : {"cmdStop", "cmdEnd", "cmdQuit"}) {
    QPushButton* b = traceButton(name);
    EXPECT_FALSE(app->statusWindow()->frameGeometry().intersects(
        QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
        << "frmStatus covers " << name;
  }

  ASSERT_GT(tickUntil([this] { return drawShown(); }, 10), 0);
  expectOnScreen(draw(), "frmDraw", CheckBox::MayBeCovered);
}

TEST_F(WindowPlacesTest, TheBatchRunsStatusWindowAndTheVersionWindowStayOnTheScreen)
{
  click("cmdSimulation");
  expectOnScreen(app->statusWindow(), "frmStatus", CheckBox::KeptClear);
  QTest::mouseClick(app->statusWindow()->closeButton(), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  click("cmdVersion");
  expectOnScreen(app->about().window(), "frmAbout", CheckBox::KeptClear);
  // Not modal: the configuration window's buttons stay in use, and in sight, beside it.
  for (const char* name : {"cmdStart", "cmdQuit", "cmdVersion", "cmdHelp", "cmdSimulation"})
    EXPECT_FALSE(app->about().window()->frameGeometry().intersects(onScreen(button(name))))
        << "frmAbout covers " << name;
}

TEST_F(WindowPlacesTest, TheGraphsWindowFitsOnTheScreenClearOfTheRunsControls)
{
  typeSphere("A", "10", "200", {"0", "-1", "0.1"});
  click("cmdStart");
  expectRunning();
  trace()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(trace()));
  QTest::keySequence(trace()->picTrace(), QKeySequence(Qt::CTRL | Qt::Key_G));
  GraphsWindow* graphs = app->runTools().graphsWindow();
  expectOnScreen(graphs, "frmGraphs", CheckBox::KeptClear);
  for (const char* name : {"cmdStop", "cmdEnd", "cmdQuit"})
    EXPECT_FALSE(graphs->frameGeometry().intersects(onScreen(traceButton(name))))
        << "frmGraphs covers " << name;
  // Shrunk to fit, not below its least size; its read-outs are inside it.
  EXPECT_GE(graphs->width(), graphs->minimumWidth());
  EXPECT_GE(graphs->height(), graphs->minimumHeight());
  QLineEdit* readout = graphs->momentumReadout();
  EXPECT_TRUE(
      graphs->rect().contains(QRect(readout->mapTo(graphs, QPoint(0, 0)), readout->size())));

  // Closed and opened again once the run is paused: still clear of what can be pressed.
  graphs->close();
  QTest::mouseClick(traceButton("cmdStop"), Qt::LeftButton);
  trace()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(trace()));
  QTest::keySequence(trace()->picTrace(), QKeySequence(Qt::CTRL | Qt::Key_G));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graphs));
  for (const char* name : {"cmdStop", "cmdEnd", "cmdQuit"})
    EXPECT_FALSE(graphs->frameGeometry().intersects(onScreen(traceButton(name))))
        << "frmGraphs covers " << name << " when shown again";
  endRun();
}

} // namespace
} // namespace spherion::testing
