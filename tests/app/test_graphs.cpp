#include "graphs_fixture.h"

#include <QApplication>
#include <QMenu>

#include <cmath>

namespace spherion::testing {
namespace {

TEST_F(GraphsTest, TheSeriesFollowTheHeadOnRunAndMarkItsCollision)
{
  typeHeadOn();
  pressGraphs(field(QStringLiteral("txtMA")));
  ASSERT_NE(graphs(), nullptr);
  EXPECT_TRUE(graphs()->isVisible());

  click("cmdStart");
  expectRunning();
  constexpr int kTicks = 20;
  for (int n = 0; n < kTicks; ++n)
    ASSERT_TRUE(tick());
  ASSERT_EQ(log().collisions().size(), 1u);
  const double touch = log().collisions().front().time;

  // The window follows through its own paced redraw, not through a call from the test; the
  // run is paused so that no tick of its own comes meanwhile.
  EXPECT_TRUE(graphs()->refreshPending());
  QTest::mouseClick(traceButton("cmdStop"), Qt::LeftButton);
  ASSERT_TRUE(waitForRedraw());

  // The starting state, then one sample per step: time, speeds, totals in closed form.
  ASSERT_EQ(samples().size(), kTicks + 1u);
  for (int i = 0; i <= kTicks; ++i) {
    const RunSample& s = samples()[static_cast<std::size_t>(i)];
    const bool after = i >= kCollisionStep;
    EXPECT_EQ(s.step, i);
    EXPECT_DOUBLE_EQ(s.time, i / kStepsPerSecond) << i;
    EXPECT_NEAR(s.speedA, after ? 10 : 40, 1e-9) << i;
    EXPECT_NEAR(s.speedB, after ? 70 : 20, 1e-9) << i;
    EXPECT_NEAR(s.energy, 2600, 1e-9) << i;
    EXPECT_NEAR(s.momentum.x, 0, 1e-9) << i;
    EXPECT_NEAR(s.momentum.y, -100, 1e-9) << i;
    EXPECT_NEAR(s.momentum.z, 0, 1e-9) << i;
  }
  // Against the log: the samples either side of the collision hold its before and after.
  const Collision& c = log().collisions().front();
  EXPECT_NEAR(samples()[kCollisionStep - 1].speedA, std::abs(c.velocityBeforeA.y), 1e-12);
  EXPECT_NEAR(samples()[kCollisionStep].speedB, std::abs(c.velocityAfterB.y), 1e-12);

  // Each speed is drawn level up to the moment of touch, upright there, and level after:
  // no ramp across the step.
  for (GraphSeries which : {GraphSeries::SpeedA, GraphSeries::SpeedB}) {
    const bool a = which == GraphSeries::SpeedA;
    const QList<QPointF> line = points(which);
    ASSERT_EQ(line.size(), 4) << a;
    EXPECT_EQ(line[0],
              QPointF(0, samples().front().*(a ? &RunSample::speedA : &RunSample::speedB)));
    EXPECT_DOUBLE_EQ(line[1].x(), touch);
    EXPECT_DOUBLE_EQ(line[2].x(), touch);
    EXPECT_NEAR(line[1].y(), a ? 40 : 20, 1e-9);
    EXPECT_NEAR(line[2].y(), a ? 10 : 70, 1e-9);
    EXPECT_DOUBLE_EQ(line[3].x(), kTicks / kStepsPerSecond);
  }

  // One marker, on every plot, at the moment of touch and spanning the plot's height.
  EXPECT_EQ(graphs()->markerCount(), 1);
  for (int plot = 0; plot < 3; ++plot) {
    const QList<QPointF> marks = graphs()->markers(plot)->points();
    ASSERT_EQ(marks.size(), 3) << plot;
    for (const QPointF& p : marks)
      EXPECT_DOUBLE_EQ(p.x(), touch) << plot;
    EXPECT_LT(marks[0].y(), marks[1].y()) << plot;
  }

  // Elastic: the energy changes only by rounding, the momentum not at all to speak of.
  bool ok = false;
  const double energy = graphs()->energyReadout()->text().toDouble(&ok);
  ASSERT_TRUE(ok) << graphs()->energyReadout()->text().toStdString();
  EXPECT_LT(energy, 1e-13);
  const double momentum = graphs()->momentumReadout()->text().toDouble(&ok);
  ASSERT_TRUE(ok) << graphs()->momentumReadout()->text().toStdString();
  EXPECT_LT(momentum, 1e-10);
  endRun();
}

TEST_F(GraphsTest, AFinishedBatchRunShowsWholeAndTheNextRunStartsAfresh)
{
  typeHeadOn();
  pressGraphs(config());
  ASSERT_NE(graphs(), nullptr);
  EXPECT_EQ(graphs()->energyReadout()->text(), "no collision");

  click("cmdSimulation");
  ASSERT_NE(app->statusWindow(), nullptr);
  // Shown at once: the batch run never returned to the event loop.
  EXPECT_FALSE(graphs()->refreshPending());
  ASSERT_EQ(samples().size(), kCollisionStep + 1u);
  EXPECT_NEAR(points(GraphSeries::SpeedB).back().y(), 70, 1e-9);
  EXPECT_DOUBLE_EQ(points(GraphSeries::SpeedB).back().x(), kCollisionStep / kStepsPerSecond);
  EXPECT_EQ(graphs()->markerCount(), 1);
  EXPECT_NE(graphs()->energyReadout()->text(), "no collision");

  QTest::mouseClick(app->statusWindow()->closeButton(), Qt::LeftButton);
  click("cmdStart");
  EXPECT_EQ(samples().size(), 1u);
  EXPECT_EQ(points(GraphSeries::Energy).size(), 1);
  EXPECT_EQ(graphs()->markerCount(), 0);
  EXPECT_EQ(graphs()->momentumReadout()->text(), "no collision");
  endRun();
}

TEST_F(GraphsTest, OneWindowComesToTheFrontFromEveryPlaceThatOpensIt)
{
  typeHeadOn();
  click("cmdStart");
  expectRunning();
  // Ctrl+G on the trace window, then the trace surface's menu, then frmConfig's menu.
  pressGraphs(trace()->picTrace());
  GraphsWindow* first = graphs();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  first->close();
  EXPECT_FALSE(first->isVisible());

  actionNamed(trace()->picTrace(), QStringLiteral("Graphs…"))->trigger();
  EXPECT_EQ(graphs(), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(first));

  config()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(config()));
  pressGraphs(field(QStringLiteral("txtMA")));
  EXPECT_TRUE(QTest::qWaitForWindowActive(first));
  EXPECT_TRUE(config()->scenarioMenu()->actions().contains(
      actionNamed(config(), QStringLiteral("Graphs…"))));

  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    shown += qobject_cast<GraphsWindow*>(w) ? 1 : 0;
  EXPECT_EQ(shown, 1);
  endRun();
}

TEST_F(GraphsTest, ClosingTheGraphsLeavesTheRunGoing)
{
  typeHeadOn();
  click("cmdStart");
  pressGraphs(trace()->picTrace());
  ASSERT_TRUE(tick());
  ASSERT_NE(graphs(), nullptr);
  QTest::keyClick(graphs(), Qt::Key_Escape);
  graphs()->close();
  EXPECT_FALSE(graphs()->isVisible());
  EXPECT_FALSE(graphs()->refreshPending());
  expectRunning();
  EXPECT_EQ(app->state().stepCount, 1);
  ASSERT_TRUE(tick());
  EXPECT_EQ(app->state().stepCount, 2);
  // Hidden, it kept its records and catches up when shown.
  pressGraphs(trace()->picTrace());
  EXPECT_EQ(samples().size(), 3u);
  EXPECT_DOUBLE_EQ(points(GraphSeries::SpeedA).back().x(), 0.2);
  endRun();
}

TEST_F(GraphsTest, ALongRunKeepsTheWindowsPointsBounded)
{
  typeSphere("A", "10", "50", {"1", "0.3", "0.2"});
  typeSphere("B", "10", "50", {"-0.4", "1", "0.7"});
  click("cmdStart");
  pressGraphs(trace()->picTrace());
  const int ticks = static_cast<int>(RunHistory::kCapacity) * 2 + 100;
  for (int n = 0; n < ticks; ++n)
    ASSERT_TRUE(tick());
  graphs()->refresh();
  EXPECT_LE(samples().size(), RunHistory::kCapacity);
  EXPECT_GE(samples().size(), RunHistory::kCapacity / 2);
  // A line has at most a corner either side of every sample.
  for (GraphSeries which : {GraphSeries::SpeedA, GraphSeries::Energy, GraphSeries::MomentumZ})
    EXPECT_LE(points(which).size(), 2 * static_cast<qsizetype>(RunHistory::kCapacity) + 1);
  EXPECT_EQ(tools().history().stride(), 4);
  EXPECT_LE(graphs()->markerCount(), GraphsWindow::kMaxMarkers);
  // Still the whole run, from its start to within one stride of its end.
  EXPECT_DOUBLE_EQ(points(GraphSeries::Energy).front().x(), 0);
  EXPECT_GT(points(GraphSeries::Energy).back().x(), (ticks - 4) / kStepsPerSecond);
  endRun();
}

} // namespace
} // namespace spherion::testing
