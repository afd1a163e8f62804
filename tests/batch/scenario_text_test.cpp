// A scenario's text run in the caller's process (as the WebAssembly module runs it) against
// the built tool reading the same text on standard input: the same output, status and
// message, in both languages.
#include "batch_cli.h"
#include "core_language.h"
#include "core_text.h"
#include "scenario_file.h"
#include "scenario_request.h"
#include "tool_process.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace spherion::batch {
namespace {

// What the tool would print for the text, as the module's run() hands it back.
struct Printed {
  int status;
  std::string out, err;
};

Printed runText(const std::string& text)
{
  const PreparedRequest prepared = prepareScenarioText(text);
  if (prepared.status != kExitDone)
    return {prepared.status, "", "spherion-batch: " + prepared.message + "\n"};
  const RunOutcome run = runOneCase(prepared.request);
  if (run.status != kExitDone)
    return {run.status, "", run.message + "\n"};
  return {run.status, run.result.dump() + "\n", ""};
}

TEST(ScenarioText, RunsAsTheToolRunsItFromStandardInput)
{
  const struct {
    const char* name;
    std::string text;
  } rows[] = {
      {"an example", test::readFile(SPHERION_SCENARIOS_DIR "/three-to-one.spherion.json")},
      {"the defaults", "{}"},
      {"not JSON", R"({"massA": )"},
      {"a newer format", R"({"formatVersion": 2})"},
      {"a refused field", R"({"speedB": "abc"})"},
      {"overlapping centres", R"({"posA": [0, 0, 0], "posB": [5, 0, 0]})"},
      {"too large", std::string(scenario::kMaxScenarioBytes + 1, ' ')},
  };
  const std::string dir = test::freshDirectory();
  for (const bool japanese : {false, true}) {
    useCoreLanguage(japanese ? CoreLanguage::Japanese : CoreLanguage::English);
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(row.name) + (japanese ? " (ja)" : " (en)"));
      test::ToolSetup setup;
      setup.stdinPath = dir + "/in.json";
      std::ofstream(setup.stdinPath, std::ios::binary) << row.text;
      const test::ToolRun tool =
          test::runTool({"--scenario", "-"}, japanese ? setup : test::inEnglish(setup));
      const Printed got = runText(row.text);
      EXPECT_EQ(got.status, tool.exitCode);
      EXPECT_EQ(got.out, tool.out);
      EXPECT_EQ(got.err, tool.err);
    }
  }
  setTextLookup(nullptr); // as the other tests of this program expect
}

} // namespace
} // namespace spherion::batch
