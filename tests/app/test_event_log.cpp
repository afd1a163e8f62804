#include "run_fixture.h"

#include "event_log.h"

namespace spherion::testing {
namespace {

class EventLogTest : public RunTest {
protected:
  // A (mass 3, speed 40) comes down and B (mass 1, speed 20) up the y axis from the starting
  // places 222.5 apart: the gap of 202.5 closes at 60 a unit of run time, in the 12th step.
  void typeHeadOn()
  {
    typeSphere("A", "3", "40", {"0", "-1", "0"});
    typeSphere("B", "1", "20", {"0", "1", "0"});
  }

  const EventLog& log() const { return app->eventLog(); }

  // The log's records against the status window's counters, which the run shows itself.
  void expectTheStatusCounts() const
  {
    std::array<std::array<int, 3>, 2> hits{};
    for (const WallRebound& r : log().rebounds()) {
      for (std::size_t k = 0; k < kAxes.size(); ++k)
        hits[r.sphere == SphereId::A ? 0 : 1][k] += r.reflected(kAxes[k]) ? 1 : 0;
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(statusText(indexed("txtCTA", k)), QString::number(hits[0][k])) << k;
      EXPECT_EQ(statusText(indexed("txtCTB", k)), QString::number(hits[1][k])) << k;
    }
    EXPECT_EQ(statusText(QStringLiteral("txtCTAB")), QString::number(log().collisions().size()));
  }
};

TEST_F(EventLogTest, BothRunsFillTheApplicationsLogAndEachStartRestartsIt)
{
  typeHeadOn();
  click("cmdStart");
  expectRunning();
  EXPECT_EQ(tickUntil([&] { return !log().collisions().empty(); }, 50), 12);
  const Collision c = log().collisions().front();
  EXPECT_EQ(c.step, 12);
  EXPECT_NEAR(c.time, 202.5 / 60 / 0.3 / 10, 1e-12);
  EXPECT_NEAR(c.velocityBeforeA.y, -40, 1e-9);
  EXPECT_NEAR(c.velocityBeforeB.y, 20, 1e-9);
  EXPECT_NEAR(c.velocityAfterA.y, -10, 1e-9);
  EXPECT_NEAR(c.velocityAfterB.y, -70, 1e-9);
  EXPECT_NEAR(c.momentumAfter.y, -100, 1e-9);
  EXPECT_NEAR(c.energyAfter, 2600, 1e-9);

  // On to rebounds from the floor, both spheres heading down after the impact.
  ASSERT_GT(tickUntil([&] { return log().rebounds().size() >= 2; }, 200), 0);
  expectTheStatusCounts();
  endRun();

  // The batch run from where the animated one stopped: its own events only.
  click("cmdSimulation");
  ASSERT_NE(app->statusWindow(), nullptr);
  ASSERT_TRUE(app->statusWindow()->closeButton()->isEnabled());
  EXPECT_FALSE(log().rebounds().empty());
  expectTheStatusCounts();
  EXPECT_LE(log().rebounds().back().step, app->state().stepCount);

  QTest::mouseClick(app->statusWindow()->closeButton(), Qt::LeftButton);
  click("cmdStart");
  expectRunning();
  EXPECT_TRUE(log().rebounds().empty());
  EXPECT_TRUE(log().collisions().empty());
  endRun();
}

} // namespace
} // namespace spherion::testing
