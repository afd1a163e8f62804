/*
 * Checks, for each parameter set, that the windows and the batch tool agree. The same field texts
 * are typed into the configuration window and given to the tool, whose printed result must hold no
 * failure and must end as the case says. After the simulation runs and the status window's close
 * button is enabled, the windows must show what the tool printed.
 */
#include "app_fixture.h"
#include "batch_tool.h"

namespace spherion::testing {
namespace {

struct ToolCase {
  const char* label;
  // Field texts as typed; the same texts go to the tool.
  ParameterTexts texts;
  const char* end; // "collision" or "step-limit"
};

void PrintTo(const ToolCase& c, std::ostream* os)
{
  *os << c.label;
}

class BatchToolMatchTest : public AppTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(BatchToolMatchTest, TheWindowsShowWhatTheBatchToolPrints)
{
  const ToolCase& c = GetParam();
  type("txtMA", QString::fromStdString(c.texts.massA));
  type("txtMB", QString::fromStdString(c.texts.massB));
  type("txtVA", QString::fromStdString(c.texts.speedA));
  type("txtVB", QString::fromStdString(c.texts.speedB));
  for (int k = 0; k < 3; ++k) {
    type(indexed("txtDA", k), QString::fromStdString(c.texts.dirA[k]));
    type(indexed("txtDB", k), QString::fromStdString(c.texts.dirB[k]));
  }
  // The tool gets the texts as written, so the leading space and exponent form of the third case's
  // first mass, 2.5e1 for 25, reach both readers alike.
  const BatchToolResult printed = runBatchTool(c.texts);
  ASSERT_EQ(printed.failure, "");
  EXPECT_EQ(printed.end, c.end);

  click("cmdSimulation");
  ASSERT_NE(app->statusWindow(), nullptr);
  ASSERT_TRUE(app->statusWindow()->closeButton()->isEnabled());

  expectShowsWhatTheToolPrinted(printed);
}

const ToolCase kToolCases[] = {
    {"DefaultsCollide",
     {"10.0", "10.0", "50.0", "30.0", {"1", "1", "1"}, {"1", "1", "1"}},
     "collision"},
    {"ObliqueUnequalMasses",
     {"10", "25", "200", "150", {"0.1", "-1", "0.05"}, {"0", "1", "0"}},
     "collision"},
    {"ParallelReachTheStepLimit",
     {" 2.5e1", "4", "80", "80", {"1", "0", "0"}, {"-2", "0", "0"}},
     "step-limit"},
};

INSTANTIATE_TEST_SUITE_P(Inputs, BatchToolMatchTest, ::testing::ValuesIn(kToolCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace spherion::testing
