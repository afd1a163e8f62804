/*
 * Checks that opening and saving scenarios are refused in every run phase except idle. The
 * fixture, parameterised by RunPhase, reaches the phase through user actions. The test then tries
 * every route to open or save, returns to idle, and shows that a drop works again. reach and leave
 * must be called in pairs with the same phase, because each phase is left in its own way.
 */
#include "scenario_fixture.h"

#include <cctype>

namespace spherion::testing {
namespace {

// A scenario replaces what a run owns: outside idle, no way of opening or saving one works.
class ScenarioPhaseTest : public ScenarioTest, public ::testing::WithParamInterface<RunPhase> {
protected:
  void reach(RunPhase phase)
  {
    // A batch run is reached by the simulation button alone, without Start.
    if (phase == RunPhase::BatchFinished) {
      click(QStringLiteral("cmdSimulation"));
      return;
    }
    // These values and the ticked box are the ones under which the draw window appears within 20
    // ticks after Start.
    if (phase == RunPhase::CollisionView) {
      typeSphere("A", QStringLiteral("10"), QStringLiteral("200"),
                 {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("0.1")});
      typeSphere("B", QStringLiteral("20"), QStringLiteral("150"),
                 {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")});
      clickCheckBox();
    }
    click(QStringLiteral("cmdStart"));
    // Pausing is done with the trace window's stop button, after the run has started.
    if (phase == RunPhase::AnimatedPaused)
      QTest::mouseClick(traceButton("cmdStop"), Qt::LeftButton);
    if (phase == RunPhase::CollisionView)
      tickUntil([this] { return drawShown(); }, 20);
  }

  // Back to idle the way the user gets there.
  void leave(RunPhase phase)
  {
    if (phase == RunPhase::BatchFinished) {
      // Closing the status window is what ends a batch run.
      QTest::mouseClick(app->statusWindow()->closeButton(), Qt::LeftButton);
      return;
    }
    if (phase == RunPhase::CollisionView) {
      QTest::mouseClick(draw()->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                        Qt::LeftButton);
      // The closed draw window is deleted later, so pending deletes are run before endRun.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    endRun();
  }
};

TEST_P(ScenarioPhaseTest, OpenAndSaveWorkOnlyWhileIdle)
{
  const RunPhase phase = GetParam();
  reach(phase);
  ASSERT_EQ(app->phase(), phase);
  const QString file = exampleScenario(QStringLiteral("glancing-blow.spherion.json"));
  const ShownScenario before = shown();

  EXPECT_FALSE(config()->openScenarioAction()->isEnabled());
  EXPECT_FALSE(config()->saveScenarioAction()->isEnabled());
  press(QKeySequence::Open, file);
  press(QKeySequence::Save, path(QStringLiteral("run.json")));
  // The refused presses asked no dialog at all.
  EXPECT_TRUE(fakes.files.asked.empty());
  EXPECT_FALSE(dragAndDrop(config(), {QUrl::fromLocalFile(file)}));
  EXPECT_FALSE(dragAndDrop(field(QStringLiteral("txtMA")), {QUrl::fromLocalFile(file)}));
  // Calling openScenario directly is refused too, and it returns false.
  EXPECT_FALSE(app->openScenario(file));
  EXPECT_EQ(shown(), before);
  // No run.json or any other file was written to the folder.
  EXPECT_TRUE(entries().isEmpty());
  EXPECT_TRUE(fakes.messages.boxes.empty());

  leave(phase);
  ASSERT_EQ(app->phase(), RunPhase::Idle);
  EXPECT_TRUE(config()->openScenarioAction()->isEnabled());
  EXPECT_TRUE(config()->saveScenarioAction()->isEnabled());
  // Answers queued by the refused presses were never taken. Clearing them keeps them from
  // answering a later dialog.
  fakes.files.answers.clear();
  EXPECT_TRUE(dragAndDrop(config(), {QUrl::fromLocalFile(file)}));
  // B at y 12 shows that the example really opened once the app was idle.
  EXPECT_EQ(app->state().b().position.y, 12.0);
}

INSTANTIATE_TEST_SUITE_P(Phases, ScenarioPhaseTest,
                         ::testing::Values(RunPhase::AnimatedRunning, RunPhase::AnimatedPaused,
                                           RunPhase::CollisionView, RunPhase::BatchFinished),
                         [](const auto& info) {
                           // gtest parameter names allow only letters and digits, so any other
                           // character of phaseName, such as a space, is dropped.
                           std::string name;
                           for (const char* c = phaseName(info.param); *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c)))
                               name += *c;
                           return name;
                         });

} // namespace
} // namespace spherion::testing
