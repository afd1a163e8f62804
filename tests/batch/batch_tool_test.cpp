/*
 * Runs the spherion-batch tool as a child process through runTool and checks the JSON it prints.
 * InProcessRun does the same batch run inside this process and keeps both the final state and the
 * configuration values the run shows. That lets the tool's numbers be compared bit for bit, and
 * its status and config texts compared with statusTexts and formatConfig. Further cases fix the
 * documented keys, the step limit, a first-step collision, extreme starting centres and field
 * texts taken as typed.
 */
#include "batch_args.h"
#include "batch_cli.h"
#include "tool_process.h"

#include "batch_run.h"
#include "config_texts.h"
#include "number_format.h"
#include "parameter_check.h"
#include "run_start.h"
#include "sim_state.h"
#include "status_texts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace spherion {
namespace {

using nlohmann::json;
using test::parseResult;
using test::runTool;

// The same batch run in this process, as the simulation button does it.
struct InProcessRun : ConfigObserver {
  // Keeps the last configuration the run shows; formatConfig later turns it into the texts the
  // tool's "config" object must equal.
  void showConfig(const ConfigValues& values) override { shown = values; }
  SimState s;
  ConfigValues shown;
  BatchOutcome outcome;

  // The order matters. Startup constants come first, then the typed texts must pass
  // checkParameters, then beginBatchRun gets this object as observer, and only then does runBatch
  // step the run.
  explicit InProcessRun(const ParameterTexts& texts)
  {
    applyStartupConstants(s);
    EXPECT_EQ(checkParameters(s, texts), std::nullopt);
    beginBatchRun(s, this);
    // These hooks give this object as the set-up observer, so configuration shown during the steps
    // lands in shown too.
    struct Hooks : StepHooks {
      ConfigObserver* observer;
      SetUpObserver* setUpObserver() override { return observer; }
    } hooks;
    hooks.observer = this;
    outcome = runBatch(s, hooks);
  }
};

// x, y, z, or the magnitude and then x, y, z.
void expectSameNumbers(const json& j, std::optional<double> magnitude, const Vec3& v,
                       const char* key)
{
  // For example, velA must be [speed, x, y, z] and posA just [x, y, z].
  std::vector<double> want;
  if (magnitude)
    want.push_back(*magnitude);
  want.insert(want.end(), {v.x, v.y, v.z});
  ASSERT_TRUE(j.is_array()) << key;
  ASSERT_EQ(j.size(), want.size()) << key;
  for (std::size_t k = 0; k < want.size(); ++k) {
    ASSERT_TRUE(j[k].is_number()) << key;
    // Bit for bit: printed so that it reads back as the same double.
    EXPECT_EQ(j[k].get<double>(), want[k]) << key << " element " << k;
  }
}

std::vector<std::string> strings(const json& j)
{
  return j.get<std::vector<std::string>>();
}

std::vector<std::string> strings(const TextTriple& t)
{
  return {t[0], t[1], t[2]};
}

// Irregular values, so that the printed numbers have all their digits.
TEST(BatchTool, ResultIsTheBatchRunsStateBitForBit)
{
  const std::vector<std::string> args = {"--mass-a", "3.3",        "--speed-a", "47.1",
                                         "--dir-a",  "0.3,-2,7.7", "--dir-b",   "2,1,-0.4"};
  ParameterTexts texts;
  texts.massA = "3.3";
  texts.speedA = "47.1";
  texts.dirA = {"0.3", "-2", "7.7"};
  texts.dirB = {"2", "1", "-0.4"};
  const InProcessRun expected(texts);
  const json j = parseResult(runTool(args));
  const SimState& s = expected.s;

  EXPECT_EQ(j["traceHalf"].get<double>(), 222.5);
  // Any end other than BatchEnd::Collision must print as "step-limit".
  EXPECT_EQ(j["end"], expected.outcome.end == BatchEnd::Collision ? "collision" : "step-limit");
  EXPECT_EQ(j["stepCount"].get<std::int64_t>(), s.stepCount);
  EXPECT_EQ(j["hitCountAB"].get<std::int64_t>(), s.hitCountAB);
  EXPECT_EQ(j["wallHitsA"], json::array({s.a().wallHits.x, s.a().wallHits.y, s.a().wallHits.z}));
  EXPECT_EQ(j["wallHitsB"], json::array({s.b().wallHits.x, s.b().wallHits.y, s.b().wallHits.z}));
  expectSameNumbers(j["posA"], std::nullopt, s.a().position, "posA");
  expectSameNumbers(j["posB"], std::nullopt, s.b().position, "posB");
  expectSameNumbers(j["velA"], s.a().speed, s.a().velocity, "velA");
  expectSameNumbers(j["velB"], s.b().speed, s.b().velocity, "velB");
  expectSameNumbers(j["dirA"], s.a().directionLength, s.a().direction, "dirA");
  expectSameNumbers(j["dirB"], s.b().directionLength, s.b().direction, "dirB");
  expectSameNumbers(j["vecN"], s.frame.lengthN, s.frame.n, "vecN");
  expectSameNumbers(j["vecC"], s.frame.lengthC, s.frame.c, "vecC");
  expectSameNumbers(j["vecT"], s.frame.lengthT, s.frame.t, "vecT");

  const StatusTexts st = statusTexts(s);
  EXPECT_EQ(j["status"]["txtET"], st.txtET);
  EXPECT_EQ(j["status"]["txtCTAB"], st.txtCTAB);
  EXPECT_EQ(strings(j["status"]["txtCTA"]), strings(st.txtCTA));
  EXPECT_EQ(strings(j["status"]["txtCOB"]), strings(st.txtCOB));

  const ConfigTexts ct = formatConfig(expected.shown);
  // The mass keeps the text as typed, "3.3", while the other config texts come from formatConfig
  // of the shown values.
  EXPECT_EQ(j["config"]["txtMA"], "3.3");
  EXPECT_EQ(j["config"]["txtVB"], ct.parameters.speedB);
  EXPECT_EQ(strings(j["config"]["txtDA"]), strings(ct.parameters.dirA));
  EXPECT_EQ(strings(j["config"]["txtAB"]), strings(ct.txtAB));
  EXPECT_EQ(strings(j["config"]["txtDN"]), strings(ct.txtDN));
  EXPECT_EQ(strings(j["config"]["txtAT"]), strings(ct.txtAT));
}

TEST(BatchTool, EveryDocumentedKeyIsThere)
{
  // With no arguments the tool runs on its defaults.
  const json j = parseResult(runTool({}));
  ASSERT_TRUE(j.is_object());
  for (const char* key : {"traceHalf", "end", "stepCount", "hitCountAB"})
    EXPECT_TRUE(j.contains(key)) << key;
  for (const char* key : {"wallHitsA", "wallHitsB", "posA", "posB", "contactA", "contactB"}) {
    ASSERT_TRUE(j.contains(key)) << key;
    EXPECT_EQ(j[key].size(), 3u) << key;
  }
  for (const char* key : {"velA", "velB", "dirA", "dirB", "vecN", "vecC", "vecT"}) {
    ASSERT_TRUE(j.contains(key)) << key;
    EXPECT_EQ(j[key].size(), 4u) << key;
  }
  const json& status = j["status"];
  EXPECT_TRUE(status["txtET"].is_string());
  EXPECT_TRUE(status["txtCTAB"].is_string());
  for (const char* key : {"txtCTA", "txtCTB", "txtCOA", "txtCOB", "txtCOABA", "txtCOABB"})
    EXPECT_EQ(strings(status[key]).size(), 3u) << key;
  const json& config = j["config"];
  for (const char* key : {"txtMA", "txtMB", "txtVA", "txtVB"})
    EXPECT_TRUE(config[key].is_string()) << key;
  for (const char* key :
       {"txtDA", "txtDB", "txtAA", "txtAB", "txtDN", "txtDT", "txtDC", "txtAN", "txtAT", "txtAC"})
    EXPECT_EQ(strings(config[key]).size(), 3u) << key;
  // The window's defaults as shown after the run.
  EXPECT_EQ(config["txtMA"], "10.0");
  EXPECT_EQ(config["txtMB"], "10.0");
}

TEST(BatchTool, RunWithoutCollisionEndsAtTheStepLimit)
{
  const json j = parseResult(runTool({"--speed-a", "0", "--speed-b", "0"}));
  EXPECT_EQ(j["end"], "step-limit");
  // Two resting spheres never meet, so the run stops at 6000 steps; txtET "600.0" means 0.1 of
  // time per step, matching "0.1" after one step below.
  EXPECT_EQ(j["stepCount"], 6000);
  EXPECT_EQ(j["hitCountAB"], 0);
  // Without any contact both contact points are null.
  EXPECT_TRUE(j["contactA"].is_null());
  EXPECT_TRUE(j["contactB"].is_null());
  // Unmoved, the spheres stay at ±111.25 on y, half of traceHalf 222.5.
  EXPECT_EQ(j["posA"], json::array({0.0, 111.25, 0.0}));
  EXPECT_EQ(j["posB"], json::array({0.0, -111.25, 0.0}));
  EXPECT_EQ(j["status"]["txtET"], "600.0");
  EXPECT_EQ(strings(j["status"]["txtCOABA"]), (std::vector<std::string>{"0.0", "0.0", "0.0"}));
  EXPECT_EQ(strings(j["status"]["txtCOABB"]), (std::vector<std::string>{"0.0", "0.0", "0.0"}));
  // 111.25 is shown to one decimal as "111.3".
  EXPECT_EQ(strings(j["status"]["txtCOA"]), (std::vector<std::string>{"0.0", "111.3", "0.0"}));
  EXPECT_EQ(j["config"]["txtVA"], "0.000");
  // The shown direction is a unit vector with three equal parts, 1/√3 ≈ 0.57735.
  EXPECT_EQ(strings(j["config"]["txtDA"]),
            (std::vector<std::string>{"0.57735", "0.57735", "0.57735"}));
  EXPECT_EQ(strings(j["config"]["txtAN"]), (std::vector<std::string>{"90.0", "90.0", "90.0"}));
}

TEST(BatchTool, CollisionInTheFirstStep)
{
  const json j = parseResult(runTool(
      {"--pos-a", "0,15,0", "--pos-b", "0,-15,0", "--dir-a", "0,-1,0", "--dir-b", "0,1,0"}));
  EXPECT_EQ(j["end"], "collision");
  EXPECT_EQ(j["stepCount"], 1);
  EXPECT_EQ(j["hitCountAB"], 1);
  EXPECT_EQ(j["wallHitsA"], json::array({0, 0, 0}));
  // Gap 30 closing at 15 + 9 a step: they touch 20 apart after 10/24 of it.
  EXPECT_NEAR(j["contactA"][1].get<double>(), 8.75, 1e-12);
  EXPECT_NEAR(j["contactB"][1].get<double>(), -11.25, 1e-12);
  // The run ends at the moment of contact, so the final centres are the contact points.
  EXPECT_EQ(j["posA"], j["contactA"]);
  EXPECT_EQ(j["posB"], j["contactB"]);
  // To one decimal, 8.75 shows as "8.8" and -11.25 as "-11.3".
  EXPECT_EQ(strings(j["status"]["txtCOABA"]), (std::vector<std::string>{"0.0", "8.8", "0.0"}));
  EXPECT_EQ(strings(j["status"]["txtCOABB"]), (std::vector<std::string>{"0.0", "-11.3", "0.0"}));
  EXPECT_EQ(j["status"]["txtET"], "0.1");
  EXPECT_EQ(j["status"]["txtCTAB"], "1");
  // Equal masses head on exchange their speeds; the frame is that of this impact.
  EXPECT_EQ(j["config"]["txtVA"], "30.000");
  EXPECT_EQ(j["config"]["txtVB"], "50.000");
  EXPECT_EQ(strings(j["config"]["txtDN"]),
            (std::vector<std::string>{"0.00000", "1.00000", "0.00000"}));
}

// Centres far outside the box, where the radii are lost to rounding: the tool refuses them,
// and the run itself, asked for them all the same, still gives only numbers.
TEST(BatchTool, ExtremeStartingCentresGiveFiniteResults)
{
  for (const auto& [a, b] : {std::pair{"-1e308,0,0", "1e308,0,0"},
                             std::pair{"1.000000000000004096e18,0,0", "1e18,0,0"}}) {
    const std::vector<std::string> args = {
        "--pos-a", a, "--pos-b", b, "--speed-a", "1000", "--speed-b", "0", "--dir-a", "-1,0,0"};
    test::ToolSetup english;
    english.locale = "en_US.UTF-8";
    const auto refused = runTool(args, english);
    // Exit code 2 is the refusal, and the message begins by naming sphere A's position.
    EXPECT_EQ(refused.exitCode, 2) << a;
    EXPECT_TRUE(refused.err.starts_with("spherion-batch: sphere A at (")) << refused.err;

    // parseArguments expects the program name first; the pointers point into args, which outlives
    // argv.
    std::vector<const char*> argv{"spherion-batch"};
    for (const std::string& arg : args)
      argv.push_back(arg.c_str());
    const batch::ParsedArguments parsed =
        batch::parseArguments(static_cast<int>(argv.size()), argv.data());
    // The same request run directly, past the tool's refusal, must still succeed with status 0.
    const batch::RunOutcome run = batch::runOneCase(parsed.request);
    ASSERT_EQ(run.status, 0) << run.message;
    // Dumped and parsed again, so any NaN would come back as null and fail the number check.
    const json j = json::parse(run.result.dump());
    for (const char* key : {"posA", "posB", "velA", "velB", "dirA", "dirB", "vecN"})
      for (const json& v : j[key])
        EXPECT_TRUE(v.is_number()) << key << " from " << a; // NaN would print as null
  }
}

TEST(BatchTool, FieldTextsAreTakenAsTyped)
{
  // Spaces around the texts and the sign in "+0" are accepted; 12.25 shows as "12.3" and +0 as
  // "0.000".
  const json j = parseResult(runTool(
      {"--mass-a", " 12.25 ", "--dir-a", " 1, 0 ,0", "--dir-b", "-1,0,0", "--speed-b", "+0"}));
  EXPECT_EQ(j["config"]["txtMA"], "12.3");
  EXPECT_EQ(j["config"]["txtVB"], "0.000");
}

} // namespace
} // namespace spherion
