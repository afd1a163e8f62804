// The worked examples of the manual (docs/manual/3collisn.md) run through the built
// spherion-batch: every value in their result tables must be what the program shows.
#include "manual_examples.h"
#include "tool_process.h"

#include <gtest/gtest.h>

namespace spherion::test {
namespace {

TEST(ManualExampleReader, FindsCommandsAndResultTablesOnly)
{
  const std::string markdown = "# Intro\n"
                               "| What | The program shows |\n"
                               "|---|---|\n"
                               "| velocity of A | 1.000 |\n"
                               "## Example\n"
                               "```\n"
                               "spherion-batch --mass-a 30.0 \\\n"
                               "    --pos-b 50,12,0\n"
                               "```\n"
                               "| Field | Other |\n"
                               "|---|---|\n"
                               "| velocity of B | 9 |\n"
                               "\n"
                               "| What | The program shows |\n"
                               "|:--|--:|\n"
                               "| velocity of B | 60.000 |\n"
                               "| A after step 5 | 25.00, 0.00, 0.00 |\n"
                               "## No table here\n"
                               "```\n"
                               "spherion-batch --help\n"
                               "```\n";
  const auto examples = manualExamples(markdown);
  ASSERT_EQ(examples.size(), 2u);
  EXPECT_EQ(examples[0].heading, "Intro");
  EXPECT_TRUE(examples[0].arguments.empty());
  EXPECT_EQ(examples[1].heading, "Example");
  EXPECT_EQ(examples[1].arguments,
            (std::vector<std::string>{"--mass-a", "30.0", "--pos-b", "50,12,0"}));
  ASSERT_EQ(examples[1].quoted.size(), 2u);
  EXPECT_EQ(examples[1].quoted[0].label, "velocity of B");
  EXPECT_EQ(examples[1].quoted[0].value, "60.000");
  EXPECT_EQ(examples[1].quoted[1].label, "A after step 5");
}

TEST(ManualExampleReader, ReadsFieldsComponentsAndCentresFromARun)
{
  const auto result = nlohmann::json::parse(R"({
    "velA": [36.05551275463989, 34.0, -12.0, -0.0001],
    "status": {"txtET": "0.6", "txtCOABB": ["50.0", "12.0", "0.0"]},
    "config": {"txtVB": "60.000", "txtAT": ["90.0", "90.0", "0.0"]}})");
  const auto trajectory = readTrajectory("step,ax,ay,az,bx,by,bz\n"
                                         "1,-35,0,0,50,12,0\n"
                                         "2,-20,0.126,0,50,12,-7.5\n");
  const struct {
    const char* label;
    std::optional<std::string> shown;
  } cases[] = {
      {"elapse time (sec)", "0.6"},
      {"collision coordinates of B", "50.0, 12.0, 0.0"},
      {"velocity of B", "60.000"},
      {"angles of the tangent vector", "90.0, 90.0, 0.0"},
      {"velocity components of A", "34, -12, 0"},
      {"A after step 2", "-20.00, 0.13, 0.00"},
      {"B after step 2", "50.00, 12.00, -7.50"},
      {"A after step 3", "(no such step)"},
      {"speed of A", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shownValue(c.label, result, trajectory), c.shown) << c.label;
}

TEST(ManualExamples, EveryQuotedValueIsWhatTheProgramShows)
{
  const auto examples = manualExamples(readFile(SPHERION_MANUAL));
  ASSERT_GE(examples.size(), 3u) << "the manual's worked examples were not found";
  for (const ManualExample& example : examples) {
    SCOPED_TRACE(example.heading);
    ASSERT_FALSE(example.arguments.empty()) << "no spherion-batch command in the section";
    const std::string trajectoryPath = freshDirectory() + "/run.csv";
    auto arguments = example.arguments;
    arguments.insert(arguments.end(), {"--trajectory", trajectoryPath});
    const ToolRun run = runTool(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result.at("end"), "collision");
    const auto trajectory = readTrajectory(readFile(trajectoryPath));
    for (const QuotedValue& quoted : example.quoted) {
      const auto shown = shownValue(quoted.label, result, trajectory);
      ASSERT_TRUE(shown.has_value()) << "a row this test cannot check: " << quoted.label;
      EXPECT_EQ(quoted.value, *shown) << quoted.label;
    }
  }
}

} // namespace
} // namespace spherion::test
