#include "english_fixture.h"
#include "graphs_fixture.h"

#include <QAccessible>
#include <QScatterSeries>

#include <cmath>
#include <set>

namespace spherion::testing {
namespace {

// What the plots show, drawn on the real widgets: rounding as a flat line, round ticks,
// steps at events, lines that stay apart, and words for a screen reader (in English).
class GraphsDrawingTest : public InEnglish<GraphsTest> {
protected:
  void SetUp() override
  {
    InEnglish::SetUp();
    if (HasFatalFailure())
      return;
    // A size where Qt Charts keeps every label.
    placeGraphs = [this] { graphs()->resize(900, 720); };
  }

  // Ctrl+G on the trace window, the window at a fixed size and up to date.
  void showGraphs()
  {
    pressGraphs(trace()->picTrace());
    ASSERT_NE(graphs(), nullptr);
    placeGraphs();
    graphs()->refresh();
  }

  // A run from a scenario file of the test's own, as the example of a light sphere running
  // into a heavy one at rest.
  void openLightHitsHeavy()
  {
    press(QKeySequence::Open, write(QStringLiteral("light.json"), R"({
      "formatVersion": 1, "massA": "1.0", "massB": "100.0", "speedA": "50.0", "speedB": "0",
      "dirA": ["1", "0", "0"], "dirB": ["1", "0", "0"],
      "posA": [-100, 0, 0], "posB": [50, 0, 0], "collisionSituation": false})"));
    ASSERT_EQ(field(QStringLiteral("txtMB"))->text(), "100.0");
  }

  bool energyHasRounded() const
  {
    for (const RunSample& s : samples()) {
      if (s.energy != samples().front().energy)
        return true;
    }
    return false;
  }

  // Every label of a value axis a round number, none twice, none "-0".
  void expectRoundLabels(int plot) const
  {
    const QStringList labels = valueLabels(plot);
    ASSERT_GE(labels.size(), 2) << plot;
    EXPECT_EQ(std::set<QString>(labels.begin(), labels.end()).size(),
              static_cast<std::size_t>(labels.size()))
        << labels.join(QLatin1Char(' ')).toStdString();
    for (const QString& label : labels) {
      EXPECT_LE(label.size(), 8) << label.toStdString();
      EXPECT_FALSE(label.startsWith(QStringLiteral("-0")) && label.toDouble() == 0)
          << label.toStdString();
    }
  }

  // The energy line crosses the plot level, from its left edge to the run's end, away from
  // the plot's edges.
  void expectFlatEnergyToTheEnd(int ratio = 1) const
  {
    const Drawn line = drawn(1, colourOf(GraphSeries::Energy), ratio);
    ASSERT_GT(line.columns, 0) << "no energy line drawn";
    EXPECT_GE(line.columns, line.width - 4);
    EXPECT_GE(line.right, line.width - 3);
    // Level: every column on the same rows, not a row higher after a collision.
    EXPECT_EQ(line.bottom - line.top + 1, line.thickest) << "the energy line is not flat";
    EXPECT_GT(line.top, line.height / 4);
    EXPECT_LT(line.bottom, line.height * 3 / 4);
  }

  std::function<void()> placeGraphs;
};

TEST_F(GraphsDrawingTest, TheDefaultRunsEnergyIsFlatAcrossTwoCollisionsAndItsMomentumLinesApart)
{
  click("cmdStart");
  ASSERT_GT(tickUntil([this] { return log().collisions().size() == 2; }, 200), 0);
  for (int n = 0; n < 5; ++n)
    ASSERT_TRUE(tick());
  ASSERT_TRUE(energyHasRounded()) << "the run no longer shows the rounding this is about";
  showGraphs();
  expectFlatEnergyToTheEnd();
  // At twice the scale the level falls on a boundary between two rows of device pixels,
  // where rounding noise alone would tip the line after a collision into the next row.
  expectFlatEnergyToTheEnd(2);
  for (int plot = 0; plot < GraphsWindow::kPlots; ++plot)
    expectRoundLabels(plot);
  EXPECT_GE(graphs()->plot(0).valueAxis()->min(), 0);

  // Momentum x equals z throughout this run but for rounding, yet both show, and y too.
  for (const RunSample& s : samples())
    ASSERT_NEAR(s.momentum.x, s.momentum.z, 1e-9 * s.momentumScale);
  const int width = drawn(2, colourOf(GraphSeries::MomentumX)).width;
  for (GraphSeries which : {GraphSeries::MomentumX, GraphSeries::MomentumY, GraphSeries::MomentumZ})
    EXPECT_GT(drawn(2, colourOf(which)).columns, width / 4) << static_cast<int>(which);
  // Every axis says its unit.
  EXPECT_EQ(graphs()->plot(2).timeAxis()->titleText(), "time / s");
  EXPECT_TRUE(graphs()->plot(0).valueAxis()->titleText().contains("px per 1/3 s"));
  EXPECT_TRUE(graphs()->plot(1).valueAxis()->titleText().contains("mass × speed²"));
  EXPECT_TRUE(graphs()->plot(2).valueAxis()->titleText().contains("mass × speed"));
  endRun();
}

TEST_F(GraphsDrawingTest, ALightSphereOffAHeavyOneAtRestKeepsItsEnergyLineAndLabels)
{
  openLightHitsHeavy();
  click("cmdStart");
  ASSERT_GT(tickUntil([this] { return energyHasRounded(); }, 1000), 0);
  showGraphs();
  expectFlatEnergyToTheEnd();
  expectFlatEnergyToTheEnd(2);
  expectRoundLabels(1);
  // B stood still: its speed axis starts at 0, not below.
  EXPECT_EQ(graphs()->plot(0).valueAxis()->min(), 0);
  EXPECT_EQ(valueLabels(0).front(), "0");
  endRun();
}

TEST_F(GraphsDrawingTest, SixteenMinutesOnTheEnergyLineIsStillDrawnFlatToTheEnd)
{
  click("cmdStart");
  pressGraphs(trace()->picTrace());
  placeGraphs();
  const QStringList early = valueLabels(1);
  for (int n = 0; n < 16 * 60 * 10; ++n)
    ASSERT_TRUE(tick());
  graphs()->refresh();
  ASSERT_EQ(tools().history().stride(), 2) << "the history was not thinned out";
  ASSERT_TRUE(energyHasRounded());
  expectFlatEnergyToTheEnd();
  expectFlatEnergyToTheEnd(2);
  // Rounding moved nothing: the axis is the one the run started with.
  EXPECT_EQ(valueLabels(1), early);
  endRun();
}

TEST_F(GraphsDrawingTest, WallReboundsAreMarkedOnTheMomentumPlotAndInTheExportedData)
{
  click("cmdStart");
  ASSERT_GT(
      tickUntil([this] { return log().rebounds().size() >= 4 && !log().collisions().empty(); },
                400),
      0);
  ASSERT_TRUE(tick());
  showGraphs();
  const auto& rebounds = log().rebounds();
  QScatterSeries* marks = graphs()->reboundMarkers();
  ASSERT_EQ(marks->count(), static_cast<int>(rebounds.size()));
  for (std::size_t i = 0; i < rebounds.size(); ++i)
    EXPECT_DOUBLE_EQ(marks->at(static_cast<int>(i)).x(), rebounds[i].time);

  // At the first rebound of each step, each component it reflects rises or falls upright.
  const GraphSeries components[] = {GraphSeries::MomentumX, GraphSeries::MomentumY,
                                    GraphSeries::MomentumZ};
  for (std::size_t i = 0; i < rebounds.size(); ++i) {
    if (i > 0 && rebounds[i - 1].step == rebounds[i].step)
      continue;
    for (std::size_t axis = 0; axis < kAxes.size(); ++axis) {
      if (!rebounds[i].reflected(kAxes[axis]))
        continue;
      const QList<QPointF> line = points(components[axis]);
      bool upright = false;
      for (qsizetype k = 1; k < line.size(); ++k)
        upright |= line[k - 1].x() == rebounds[i].time && line[k].x() == rebounds[i].time &&
                   line[k - 1].y() != line[k].y();
      EXPECT_TRUE(upright) << "rebound " << i << " axis " << axis;
    }
  }

  // The exported rows say which steps had a collision and which a rebound.
  QStringList rows = QString::fromStdString(graphs()->dataCsv()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.takeFirst(), "time,speed_a,speed_b,energy,momentum_x,momentum_y,momentum_z,"
                              "collisions,wall_rebounds");
  ASSERT_EQ(rows.size(), static_cast<qsizetype>(samples().size()));
  std::map<std::int64_t, int> collisionsAt, reboundsAt;
  for (const Collision& c : log().collisions())
    ++collisionsAt[c.step];
  for (const WallRebound& r : rebounds)
    ++reboundsAt[r.step];
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const QStringList cells = rows[i].split(',');
    ASSERT_EQ(cells.size(), 9);
    const std::int64_t step = samples()[static_cast<std::size_t>(i)].step;
    EXPECT_EQ(cells[7].toInt(), collisionsAt[step]) << "step " << step;
    EXPECT_EQ(cells[8].toInt(), reboundsAt[step]) << "step " << step;
  }
  endRun();
}

TEST_F(GraphsDrawingTest, EachPlotIsANamedPictureThatSaysWhatItShows)
{
  click("cmdStart");
  ASSERT_GT(tickUntil([this] { return log().collisions().size() == 2; }, 200), 0);
  QTest::mouseClick(traceButton("cmdStop"), Qt::LeftButton);
  showGraphs();
  const RunSample& now = samples().back();
  struct Expected {
    const char* name;
    QStringList words;
  };
  const Expected expected[] = {
      {"Speeds",
       {QStringLiteral("speed A %1").arg(now.speedA), QStringLiteral("speed B %1").arg(now.speedB),
        QStringLiteral("2 collisions")}},
      {"Total kinetic energy",
       {QStringLiteral("now 17000"), QStringLiteral("constant but for rounding"),
        QStringLiteral("at a collision ") + graphs()->energyReadout()->text().left(3)}},
      {"Total momentum",
       {QStringLiteral("%1 wall rebounds").arg(log().rebounds().size()),
        QStringLiteral("z %1").arg(QString::number(now.momentum.z, 'g', 6)),
        QStringLiteral("from 0 to %1 s").arg(QString::number(now.time, 'f', 1))}},
  };
  for (int plot = 0; plot < GraphsWindow::kPlots; ++plot) {
    QAccessibleInterface* spoken =
        QAccessible::queryAccessibleInterface(graphs()->plot(plot).view());
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::Graphic) << plot;
    EXPECT_EQ(spoken->text(QAccessible::Name), expected[plot].name);
    const QString description = spoken->text(QAccessible::Description);
    for (const QString& word : expected[plot].words)
      EXPECT_TRUE(description.contains(word))
          << description.toStdString() << " / " << word.toStdString();
  }
  endRun();
}

} // namespace
} // namespace spherion::testing
