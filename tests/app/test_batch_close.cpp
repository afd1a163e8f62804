// Closing a finished batch run's status window, by its button, its frame or Enter: the
// fields show the entered directions again with the angles cleared. An animated run's status
// window is the run's own: its frame does nothing, and "end" closes it.
#include "app_fixture.h"

#include "sim_state.h"

namespace spherion::testing {
namespace {

using BatchCloseTest = AppTest;

TEST_F(BatchCloseTest, CloseShowsTheEnteredDirectionsUnnormalisedWithTheAnglesCleared)
{
  type("txtDB(0)", "2");
  type("txtDB(1)", "0");
  type("txtDB(2)", "0");
  click("cmdSimulation");
  ASSERT_NE(app->statusWindow(), nullptr);
  app->statusWindow()->closeButton()->click();

  const auto texts = configTexts();
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(texts.at(indexed("txtDA", k)), "1.00000");
  EXPECT_EQ(texts.at("txtDB(0)"), "2.00000");
  EXPECT_EQ(texts.at("txtDB(1)"), "0.00000");
  EXPECT_EQ(texts.at("txtDB(2)"), "0.00000");
  EXPECT_EQ(texts.at("txtMA"), "10.0");
  EXPECT_EQ(texts.at("txtVA"), "50.000");
  EXPECT_EQ(texts.at("txtVB"), "30.000");
  int angles = 0;
  for (const auto& [name, text] : texts)
    if (name.startsWith("txtA")) {
      ++angles;
      EXPECT_EQ(text, "0.0") << name.toStdString();
    }
  EXPECT_EQ(angles, 15);
  EXPECT_EQ(app->state().b().direction, (Vec3{2, 0, 0}));
}

TEST_F(BatchCloseTest, TheWindowFrameClosesAFinishedRunLikeItsCloseButton)
{
  click("cmdSimulation");
  ASSERT_NE(app->statusWindow(), nullptr);
  app->statusWindow()->close();
  EXPECT_EQ(app->statusWindow(), nullptr);
  EXPECT_EQ(runButtons(), allRunButtons(true));
  EXPECT_EQ(field("txtDA(0)")->text(), "1.00000");
  EXPECT_EQ(quits, 0);
}

TEST_F(BatchCloseTest, TheFrameLeavesAnAnimatedRunsStatusWindowOpen)
{
  click("cmdStart");
  StatusWindow* status = app->statusWindow();
  ASSERT_NE(status, nullptr);
  ASSERT_TRUE(status->isVisible());
  status->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app->statusWindow(), status);
  EXPECT_TRUE(status->isVisible());
  EXPECT_EQ(app->phase(), RunPhase::AnimatedRunning);
  endRun();
  EXPECT_EQ(app->statusWindow(), nullptr);
}

TEST_F(BatchCloseTest, EnterInTheStatusWindowPressesClose)
{
  click("cmdSimulation");
  ASSERT_NE(app->statusWindow(), nullptr);
  QTest::keyClick(app->statusWindow()->closeButton(), Qt::Key_Return);
  EXPECT_EQ(app->statusWindow(), nullptr);
  EXPECT_EQ(runButtons(), allRunButtons(true));
}

} // namespace
} // namespace spherion::testing
