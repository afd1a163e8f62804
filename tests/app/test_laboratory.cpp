// The laboratory window: opened by Ctrl+L and from the configuration window's background
// menu; its coefficients are the run's set-up, as a scenario's are; its pace changes when the
// steps are shown, never what they are; the full stop in the trace window steps a paused run.
#include "scenario_fixture.h"

#include "animated_run.h"
#include "event_log.h"
#include "lab_window.h"
#include "laboratory.h"
#include "trace_view_menu.h"
#include "trace_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTimer>

#include <cstring>

namespace spherion::testing {
namespace {

class LaboratoryTest : public ScenarioTest {
protected:
  LabWindow* lab() const { return app->laboratory().window(); }
  bool labShown() const { return lab() && lab()->isVisible(); }

  // The head-on run: A (mass 3) down at 40, B (mass 1) up at 20; they meet in step 12.
  void typeHeadOn()
  {
    typeSphere("A", "3", "40", {"0", "-1", "0"});
    typeSphere("B", "1", "20", {"0", "1", "0"});
  }

  // A coefficient typed into its box as a user would, then Enter.
  static void typeInto(QDoubleSpinBox* box, const QString& text)
  {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }

  // An animated run of the head-on scenario at `pace`, on the real timer, paused right after
  // the tick of step `steps`: the state then.
  SimState runAt(RunPace pace, int steps)
  {
    // Every run starts where the last left the spheres: the scenario puts them back.
    EXPECT_TRUE(app->openScenario(write("start.spherion.json", R"({"massA": "3"})")));
    typeHeadOn();
    app->laboratory().open();
    lab()->pace()->setCurrentIndex(static_cast<int>(pace));
    emit lab()->pace()->activated(static_cast<int>(pace));
    click("cmdStart");
    EXPECT_EQ(trace()->tmrTrace()->interval(), tickMs(pace));
    // Connected after the run's own handler, so it sees each tick's step done.
    QObject::connect(trace()->tmrTrace(), &QTimer::timeout, trace(), [this, steps] {
      if (app->state().stepCount == steps)
        clickStop();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->phase() == RunPhase::AnimatedPaused; }, 60000));
    SimState reached = app->state();
    endRun();
    return reached;
  }

  void clickStop() { QTest::mouseClick(traceButton("cmdStop"), Qt::LeftButton); }
};

TEST_F(LaboratoryTest, CtrlLAndTheBackgroundMenuOpenIt)
{
  ASSERT_FALSE(labShown());
  QTest::keySequence(config(), QKeySequence(Qt::CTRL | Qt::Key_L));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(lab()));
  EXPECT_EQ(lab()->objectName(), "frmLab");
  lab()->close();
  ASSERT_FALSE(labShown());

  // The menu of the window's background, as a right click asks for it.
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(4, 4),
                            config()->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(config(), &request);
  QMenu* menu = config()->scenarioMenu();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QAction* entry = nullptr;
  for (QAction* a : menu->actions())
    if (a->objectName() == "actLaboratory")
      entry = a;
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
  EXPECT_TRUE(QTest::qWaitFor([&] { return labShown(); }));
  EXPECT_FALSE(menu->isVisible());
}

TEST_F(LaboratoryTest, TheCoefficientsSetThereDecideTheRun)
{
  typeHeadOn();
  app->laboratory().open();
  ASSERT_NE(lab(), nullptr);
  EXPECT_EQ(lab()->sphereRestitution()->value(), 1);
  EXPECT_EQ(lab()->wallRestitution()->value(), 1);
  typeInto(lab()->sphereRestitution(), "0.8");
  EXPECT_EQ(app->state().restitution, (Restitution{0.8, 1}));

  click("cmdSimulation");
  ASSERT_EQ(app->eventLog().collisions().size(), 1u);
  // Along y, closing at 60, centre of mass at -25: A leaves at -25 + 0.8 * 1/4 * 60 = -13 and
  // B at -25 - 0.8 * 3/4 * 60 = -61; 1/2 * 3/4 * (1 - 0.64) * 60^2 = 486 lost.
  EXPECT_NEAR(app->state().a().velocity.y, -13, 1e-12);
  EXPECT_NEAR(app->state().b().velocity.y, -61, 1e-12);
  EXPECT_NEAR(app->eventLog().collisions()[0].energyLost, 486, 486 * 1e-13);
  // The set-up is the run's: it cannot change under a run.
  EXPECT_FALSE(lab()->sphereRestitution()->isEnabled());
  QTest::mouseClick(app->statusWindow()->closeButton(), Qt::LeftButton);
  EXPECT_TRUE(lab()->sphereRestitution()->isEnabled());
}

TEST_F(LaboratoryTest, ASavedScenarioCarriesTheCoefficientsAndOpeningOneShowsThem)
{
  app->laboratory().open();
  typeInto(lab()->wallRestitution(), "0.3");
  const QString file = path("lab.spherion.json");
  press(QKeySequence::Save, file);
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QJsonObject json = QJsonDocument::fromJson(saved.readAll()).object();
  EXPECT_EQ(json.value("wallRestitution").toDouble(), 0.3);
  EXPECT_EQ(json.value("restitution").toDouble(1), 1);

  ASSERT_TRUE(app->openScenario(
      write("other.spherion.json", R"({"formatVersion": 2, "restitution": 0.25})")));
  EXPECT_EQ(lab()->sphereRestitution()->value(), 0.25);
  EXPECT_EQ(lab()->wallRestitution()->value(), 1);
  EXPECT_EQ(app->state().restitution, (Restitution{0.25, 1}));
}

TEST_F(LaboratoryTest, ThePaceChangesWhenStepsAreShownNeverWhatTheyAre)
{
  constexpr int kSteps = 14; // past the collision in step 12
  const SimState normal = runAt(RunPace::Normal, kSteps);
  ASSERT_EQ(normal.stepCount, kSteps);
  ASSERT_EQ(normal.hitCountAB, 1);
  for (RunPace pace : {RunPace::Quadruple, RunPace::Quarter}) {
    SCOPED_TRACE(paceFactor(pace));
    const SimState other = runAt(pace, kSteps);
    ASSERT_EQ(other.stepCount, kSteps);
    EXPECT_EQ(std::memcmp(&other.spheres, &normal.spheres, sizeof normal.spheres), 0);
    EXPECT_EQ(other.hitCountAB, normal.hitCountAB);
  }
}

TEST_F(LaboratoryTest, TheFullStopStepsOnceAndOnlyWhilePaused)
{
  typeHeadOn();
  click("cmdStart");
  expectRunning();
  // Keys reach a window's shortcuts only while it is the active one.
  trace()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(trace()));
  clickStop(); // the wait let ticks in: paused while the steps are counted
  const std::int64_t running = app->state().stepCount;
  clickStop();
  ASSERT_EQ(app->phase(), RunPhase::AnimatedRunning);
  QTest::keyClick(trace(), Qt::Key_Period);
  EXPECT_EQ(app->state().stepCount, running);

  clickStop();
  ASSERT_EQ(app->phase(), RunPhase::AnimatedPaused);
  const std::int64_t paused = app->state().stepCount;
  for (int n = 1; n <= 13; ++n) {
    QTest::keyClick(trace(), Qt::Key_Period);
    ASSERT_EQ(app->state().stepCount, paused + n);
    ASSERT_EQ(app->phase(), RunPhase::AnimatedPaused);
    EXPECT_FALSE(trace()->tmrTrace()->isActive());
  }
  EXPECT_EQ(app->state().hitCountAB, 1) << "the steps went through the collision";
  EXPECT_EQ(app->eventLog().collisions().size(), 1u);
  endRun();
}

TEST_F(LaboratoryTest, ItsViewSwitchesAreTheTracePicturesOwn)
{
  app->laboratory().open();
  const auto box = [this](const char* name) { return lab()->findChild<QCheckBox*>(name); };
  // On the box's mark: the rest of its width is no part of it.
  const auto tick = [](QCheckBox* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->height() / 2, b->height() / 2));
  };
  QCheckBox* velocity = box("chkVelocityArrows");
  QCheckBox* momentum = box("chkMomentumArrows");
  QCheckBox* marker = box("chkCentreOfMass");
  QCheckBox* frame = box("chkCentreOfMassFrame");
  ASSERT_TRUE(velocity && momentum && marker && frame);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(lab()));
  EXPECT_TRUE(lab()->viewGroup()->isVisible());

  tick(velocity);
  EXPECT_EQ(trace()->viewOptions().arrows, TraceArrows::Velocity);
  // One kind of arrow at a time, in the boxes as in the menu.
  tick(momentum);
  EXPECT_EQ(trace()->viewOptions().arrows, TraceArrows::Momentum);
  EXPECT_FALSE(velocity->isChecked());
  EXPECT_TRUE(trace()->viewMenu()->findChild<QAction*>("actMomentumArrows")->isChecked());

  // The trace window's own change shows in the boxes.
  TraceViewOptions seen;
  seen.centreOfMass = true;
  seen.frame = TraceFrame::CentreOfMass;
  trace()->setViewOptions(seen);
  EXPECT_FALSE(momentum->isChecked());
  EXPECT_TRUE(marker->isChecked());
  EXPECT_TRUE(frame->isChecked());
  tick(frame);
  EXPECT_EQ(trace()->viewOptions().frame, TraceFrame::Box);
  EXPECT_TRUE(trace()->viewOptions().centreOfMass);
  // A screen reader toggles a box without clicking it.
  marker->toggle();
  EXPECT_FALSE(trace()->viewOptions().centreOfMass);
}

} // namespace
} // namespace spherion::testing
