#include "about_launcher.h"
#include "about_window.h"
#include "run_fixture.h"

#include <QScreen>

namespace spherion::testing {
namespace {

// Where the program's windows come up on the test screen, which is smaller than the
// layout's: the trace window's place reaches past its right edge.
class WindowPlacesTest : public RunTest {
protected:
  QRect available() const { return config()->screen()->availableGeometry(); }

  QRect checkBoxOnScreen() const
  {
    return QRect(chkCS()->mapToGlobal(QPoint(0, 0)), chkCS()->size());
  }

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
}

} // namespace
} // namespace spherion::testing
