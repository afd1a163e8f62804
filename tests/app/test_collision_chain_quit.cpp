// Quitting while the collision view is open, and ticking "collision situation" mid-run.
#include "collision_chain_fixture.h"

namespace spherion::testing {
namespace {

// Quit in the trace window must still work while the view holds the run: the program ends once and
// the timer stops.
TEST_F(CollisionChainTest, QuitOfTheTraceWindowEndsTheProgramWhileTheViewIsOpen)
{
  typeMeeting();
  clickCheckBox();
  click("cmdStart");
  tickToCapture(10);
  ASSERT_TRUE(drawShown());
  QTest::mouseClick(traceButton("cmdQuit"), Qt::LeftButton);
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(timerRunning());
}

// The box is ticked only after the first collision has passed unpaused. The second collision, at
// step 20 as in the full chain, must still open the view.
TEST_F(CollisionChainTest, TickingTheBoxDuringARunPausesAtTheNextCollision)
{
  typeMeeting();
  click("cmdStart");
  ASSERT_GT(tickUntil([&] { return app->state().hitCountAB == 1; }, 10), 0);
  EXPECT_FALSE(drawShown());
  expectRunning();

  clickCheckBox();
  const Speeds second = tickToCapture(40);
  EXPECT_EQ(app->state().stepCount, 20);
  expectCollisionView(second);
}

} // namespace
} // namespace spherion::testing
