// A run that is not elastic says so wherever a picture of it may be taken: the status
// window's caption, the graphs window's caption and each plot's title; the graphs tell the
// energy it lost. An elastic run shows everything as it always did.
#include "graphs_fixture.h"

#include "energy_loss.h"
#include "status_window.h"

#include <QCoreApplication>

namespace spherion::testing {
namespace {

// The head-on run of the graphs' fixture from a scenario file, with the spheres' restitution.
QByteArray headOnScenario(const char* restitution)
{
  return QByteArray(R"({"formatVersion": 2, "massA": "3", "speedA": "40", "dirA": ["0", "-1", "0"],
                        "massB": "1", "speedB": "20", "dirB": ["0", "1", "0"],
                        "restitution": )") +
         restitution + "}";
}

class RestitutionShownTest : public GraphsTest {
protected:
  // A batch run of the scenario to its collision, the graphs open.
  void runHeadOn(const char* restitution)
  {
    ASSERT_TRUE(app->openScenario(write("head-on.spherion.json", headOnScenario(restitution))));
    if (!graphs())
      pressGraphs(config());
    ASSERT_NE(graphs(), nullptr);
    click("cmdSimulation");
    ASSERT_NE(app->statusWindow(), nullptr);
    ASSERT_EQ(log().collisions().size(), 1u);
  }

  QStringList plotTitles() const
  {
    QStringList titles;
    for (int i = 0; i < GraphsWindow::kPlots; ++i)
      titles << graphs()->plot(i).chart()->title();
    return titles;
  }

  // The window as it looks once its layout has followed the rows shown or hidden.
  QImage picture() const
  {
    // As the event loop would before the next paint, inner layouts first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return graphs()->grab().toImage();
  }

  bool lossShown() const
  {
    const EnergyLossRows& loss = graphs()->energyLoss();
    return loss.latest()->isVisibleTo(graphs()) || loss.total()->isVisibleTo(graphs());
  }
};

TEST_F(RestitutionShownTest, AnInelasticRunSaysSoAndTellsTheEnergyLost)
{
  runHeadOn("0.8");
  const QString note = "inelastic: e = 0.8, walls e = 1";
  EXPECT_EQ(app->statusWindow()->windowTitle(), "Spherion Status – " + note);
  EXPECT_EQ(graphs()->windowTitle(), "Spherion Graphs – " + note);
  for (const QString& title : plotTitles())
    EXPECT_TRUE(title.endsWith("<br>" + note)) << title.toStdString();

  // Closing at 60 along the line, masses 3 and 1: 1/2 * 3/4 * (1 - 0.8^2) * 60^2 = 486.
  ASSERT_TRUE(lossShown());
  const EnergyLossRows& loss = graphs()->energyLoss();
  bool ok = false;
  EXPECT_NEAR(loss.latest()->text().toDouble(&ok), 486, 486 * 1e-12);
  EXPECT_TRUE(ok) << loss.latest()->text().toStdString();
  EXPECT_EQ(loss.total()->text(), "486 (collisions 486, walls 0)");
  // The plotted energy fell by as much.
  EXPECT_NEAR(points(GraphSeries::Energy).back().y(), 2600 - 486, 1e-9);
}

TEST_F(RestitutionShownTest, WallsAloneMakeARunInelastic)
{
  ASSERT_TRUE(app->openScenario(
      write("walls.spherion.json", R"({"formatVersion": 2, "wallRestitution": 0.25})")));
  pressGraphs(config());
  click("cmdStart");
  ASSERT_NE(app->statusWindow(), nullptr);
  EXPECT_EQ(app->statusWindow()->windowTitle(),
            "Spherion Status – inelastic: e = 1, walls e = 0.25");
  ASSERT_GT(tickUntil([&] { return !log().rebounds().empty(); }, 400), 0);
  graphs()->refresh();
  const EnergyLossRows& loss = graphs()->energyLoss();
  EXPECT_EQ(loss.latest()->text(), "no collision");
  double walls = 0;
  for (const WallRebound& r : log().rebounds())
    walls += r.energyLost;
  EXPECT_GT(walls, 0);
  EXPECT_TRUE(loss.total()->text().endsWith(QString("walls %1)").arg(walls, 0, 'g', 6)))
      << loss.total()->text().toStdString();
  endRun();
}

TEST_F(RestitutionShownTest, AnElasticRunShowsEverythingAsBefore)
{
  runHeadOn("1");
  EXPECT_EQ(app->statusWindow()->windowTitle(), "Spherion Status");
  EXPECT_EQ(graphs()->windowTitle(), "Spherion Graphs");
  EXPECT_EQ(plotTitles(), (QStringList{"Speeds", "Total kinetic energy", "Total momentum"}));
  EXPECT_FALSE(lossShown());
  const QImage elastic = picture();
  QTest::mouseClick(app->statusWindow()->closeButton(), Qt::LeftButton);

  // After an inelastic run, the next elastic one looks as the first did, to the pixel.
  runHeadOn("0.5");
  EXPECT_TRUE(lossShown());
  EXPECT_NE(picture(), elastic);
  QTest::mouseClick(app->statusWindow()->closeButton(), Qt::LeftButton);
  runHeadOn("1");
  EXPECT_FALSE(lossShown());
  EXPECT_EQ(app->statusWindow()->windowTitle(), "Spherion Status");
  EXPECT_EQ(picture(), elastic);
}

} // namespace
} // namespace spherion::testing
