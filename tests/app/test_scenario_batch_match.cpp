#include "batch_tool.h"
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
