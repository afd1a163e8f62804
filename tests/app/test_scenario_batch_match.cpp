#include "batch_tool.h"
#include "scenario_file.h"
#include "scenario_fixture.h"

namespace spherion::testing {
namespace {

// A shipped example opened in the window runs as the batch tool runs the same file.
class ScenarioBatchMatchTest : public ScenarioTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(ScenarioBatchMatchTest, TheOpenedFileRunsAsTheBatchToolRunsIt)
{
  const QString file = exampleScenario(QLatin1String(GetParam()));
  const BatchToolResult printed = runBatchTool(QStringList{QStringLiteral("--scenario"), file});
  ASSERT_EQ(printed.failure, "");

  press(QKeySequence::Open, file);
  ASSERT_TRUE(fakes.messages.boxes.empty());
  click(QStringLiteral("cmdSimulation"));
  ASSERT_EQ(app->phase(), RunPhase::BatchFinished);

  expectShowsWhatTheToolPrinted(printed);
}

// Head-on at restitution 0.2, A comes back down at 2 where an elastic A goes up at 30: the
// window runs the file as the tool does only if it takes the coefficient from it, and saving
// keeps it.
TEST_F(ScenarioTest, AnInelasticScenarioRunsAsTheToolRunsItAndIsSavedWithItsRestitution)
{
  const QString file = write(QStringLiteral("inelastic.spherion.json"),
                             R"({"formatVersion": 2, "restitution": 0.2, "wallRestitution": 0.5,
                                 "dirA": ["0", "-1", "0"], "dirB": ["0", "1", "0"]})");
  const BatchToolResult printed = runBatchTool(QStringList{QStringLiteral("--scenario"), file});
  ASSERT_EQ(printed.failure, "");
  ASSERT_TRUE(printed.config.at(QStringLiteral("txtDA(1)")).startsWith(QLatin1Char('-')));

  press(QKeySequence::Open, file);
  ASSERT_TRUE(fakes.messages.boxes.empty());
  click(QStringLiteral("cmdSimulation"));
  ASSERT_EQ(app->phase(), RunPhase::BatchFinished);
  expectShowsWhatTheToolPrinted(printed);

  QTest::mouseClick(app->statusWindow()->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                    Qt::LeftButton);
  ASSERT_EQ(app->phase(), RunPhase::Idle);
  const QString saved = path(QStringLiteral("saved.spherion.json"));
  press(QKeySequence::Save, saved);
  const scenario::ReadResult read = scenario::readScenarioFile(saved.toStdString());
  ASSERT_TRUE(read.ok()) << read.message;
  EXPECT_EQ(read.scenario.restitution, 0.2);
  EXPECT_EQ(read.scenario.wallRestitution, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ScenarioBatchMatchTest,
    ::testing::Values("corner-rebound.spherion.json", "equal-masses-head-on.spherion.json",
                      "glancing-blow.spherion.json", "heavy-hits-light.spherion.json",
                      "light-hits-heavy-at-rest.spherion.json", "step-limit.spherion.json",
                      "touching-sliding-apart.spherion.json",
                      // The manual's examples and exercises, which it tells learners to open.
                      "default-fields-heavier-a.spherion.json",
                      "oblique-on-resting-sphere.spherion.json", "oblique-meeting.spherion.json",
                      "contact-beyond-plane.spherion.json", "heavier-b-diagonal.spherion.json",
                      "grazing-hit.spherion.json", "out-of-the-page.spherion.json"),
    [](const auto& info) {
      std::string name;
      for (const char* c = info.param; *c != '.'; ++c)
        if (*c != '-')
          name += *c;
      return name;
    });

} // namespace
} // namespace spherion::testing
