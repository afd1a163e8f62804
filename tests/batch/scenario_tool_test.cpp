// The batch tool with a scenario file: the file's values, the command line over them, and the
// files it refuses. Run on the built executable.
#include "batch_args.h"
#include "scenario_request.h"
#include "tool_process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace spherion::batch {
namespace {

using test::inEnglish;
using test::runTool;
using Args = std::vector<std::string>;

// Writes in binary mode so the text reaches the file byte for byte, and returns the path so a case
// can pass it straight to the tool.
std::string writeFile(const std::string& dir, const std::string& name, const std::string& text)
{
  const std::string path = dir + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Takes the first list by value and appends the second, so neither argument list given by the
// caller changes.
Args concat(Args a, const Args& b)
{
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ScenarioRequest, AnEmptyScenarioIsTheWindowAtStartUp)
{
  const char* argv[] = {"spherion-batch"};
  // Only the program's name, with no options, so every value must come from the empty scenario.
  const ParsedArguments args = parseArguments(1, argv);
  const BatchRequest request = requestFor(scenario::Scenario{}, args);
  const ParameterTexts defaults;
  EXPECT_EQ(request.texts.massA, defaults.massA);
  EXPECT_EQ(request.texts.massB, defaults.massB);
  EXPECT_EQ(request.texts.speedA, defaults.speedA);
  EXPECT_EQ(request.texts.speedB, defaults.speedB);
  EXPECT_EQ(request.texts.dirA, defaults.dirA);
  EXPECT_EQ(request.texts.dirB, defaults.dirB);
  // An empty scenario sets no centres, so the request leaves both positions to the tool's own
  // choice.
  EXPECT_EQ(request.posA, std::nullopt);
  EXPECT_EQ(request.posB, std::nullopt);
}

// A std::map yields its entries sorted by name, so the flattened options come out in the same
// order for equal maps.
Args flatten(const std::map<std::string, std::string>& options)
{
  Args args;
  for (const auto& [name, value] : options) {
    args.push_back(name);
    args.push_back(value);
  }
  return args;
}

// Each row: options on top of the file, and the plain command line that must give byte for
// byte the same run: the file's values with the row's in their place.
TEST(ScenarioTool, CommandLineOverridesTheFileValueByValue)
{
  const std::string dir = test::freshDirectory();
  const std::string file = writeFile(dir, "base.json", R"({
    "massA": "20", "massB": 5, "speedA": "40", "speedB": "10",
    "dirA": ["1", "0", "0.5"], "dirB": [-1, 0, 0], "posB": [0, -60, 0],
    "collisionSituation": true})");
  const std::map<std::string, std::string> fromFile = {
      {"--mass-a", "20"},     {"--mass-b", "5"},     {"--speed-a", "40"},    {"--speed-b", "10"},
      {"--dir-a", "1,0,0.5"}, {"--dir-b", "-1,0,0"}, {"--pos-b", "0,-60,0"},
  };
  const std::vector<std::map<std::string, std::string>> rows = {
      {},
      {{"--mass-a", "3"}},
      {{"--mass-b", "7"}, {"--speed-a", "0"}},
      {{"--speed-b", "12.5"}},
      {{"--dir-a", "0,1,0"}, {"--dir-b", "0,0,-1"}},
      {{"--pos-a", "0,80,5"}},
      {{"--pos-b", "30,-90,0"}},
      // The command line's value wins even where it is the option's default.
      {{"--mass-a", "10.0"}, {"--dir-b", "1,1,1"}},
  };
  for (const auto& over : rows) {
    // The file's values, with each of the row's options written over the value of the same name.
    std::map<std::string, std::string> same = fromFile;
    for (const auto& [name, value] : over)
      same[name] = value;
    // The plain command line gives the output that the scenario run must match.
    const auto expected = runTool(flatten(same));
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
    // Where --scenario stands among the options does not matter.
    for (const Args& args : {concat({"--scenario", file}, flatten(over)),
                             concat(flatten(over), {"--scenario=" + file})}) {
      const auto run = runTool(args);
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.out, expected.out) << testing::PrintToString(args);
      EXPECT_EQ(run.err, "");
    }
  }
}

TEST(ScenarioTool, AnEmptyFieldOnTheCommandLineOverridesTooAndIsChecked)
{
  const std::string dir = test::freshDirectory();
  const std::string file = writeFile(dir, "s.json", R"({"massA": "20", "dirB": ["", "", ""]})");
  // The empty "--mass-a=" still replaces the file's "20" and is then rejected as typed input with
  // status 2; this run is not put in English, so the message comes in Japanese.
  const auto mass = runTool({"--scenario", file, "--mass-a="});
  EXPECT_EQ(mass.exitCode, 2);
  EXPECT_EQ(mass.err, "Aの質量が不正です。\n");
  // The file's empty direction of B is checked like typed text, once A has passed.
  const auto direction = runTool({"--scenario", file});
  EXPECT_EQ(direction.exitCode, 2);
  EXPECT_EQ(direction.err, "Bの方向が不正です。\n");
  // A direction given on the command line replaces the file's empty one, and the run succeeds.
  EXPECT_EQ(runTool({"--scenario", file, "--dir-b", "0,0,1"}).exitCode, 0);
}

TEST(ScenarioTool, EachBadFileGivesOneMessageNamingIt)
{
  const std::string dir = test::freshDirectory();
  const struct {
    const char* name;
    const char* text; // nullptr: no such file
    int status;
    const char* after; // the message after "spherion-batch: <path>: "
  } cases[] = {
      {"missing.json", nullptr, 66, "cannot open: No such file or directory"},
      {"prose.json", "mass 10", 65,
       "not JSON: parse error at line 1, column 1: syntax error while parsing value - invalid "
       "literal; last read: 'm'"},
      {"typed.json", "{\"speedA\": false}", 65,
       "speedA: expected a text or a number, found a boolean"},
      {"newer.json", "{\"formatVersion\": 3}", 65,
       "formatVersion 3 is newer than this program reads (2)"},
      {"array.json", "[]", 65, "expected a JSON object, found an array"},
  };
  for (const auto& c : cases) {
    const std::string path =
        c.text ? writeFile(dir, c.name, c.text) : dir + "/" + std::string(c.name);
    // --trajectory is given so that the check below can see that no run began.
    const auto run = runTool({"--scenario", path, "--trajectory", dir + "/t.csv"}, inEnglish());
    EXPECT_EQ(run.exitCode, c.status) << c.name;
    EXPECT_EQ(run.err, "spherion-batch: " + path + ": " + c.after + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::ifstream(dir + "/t.csv").good()) << "nothing is run";
  }
}

// A pipe without a writer would hold the tool for ever: it is refused like a device, before
// anything is read. The time limit turns a hang into a failure.
TEST(ScenarioTool, OnlyARegularFileIsAScenarioFile)
{
  const std::string dir = test::freshDirectory();
  const std::string pipe = dir + "/pipe.json";
  // A named pipe with no process writing to it: opening it for reading would block.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  test::ToolSetup limited;
  limited.timeLimit = 60;
  for (const std::string& path : {pipe, std::string("/dev/zero")}) {
    // Each path is tried alone and with --sweep, and must be refused in both cases.
    for (const Args& more : {Args{}, Args{"--sweep", writeFile(dir, "lines.jsonl", "{}\n")}}) {
      const auto run = runTool(concat({"--scenario", path}, more), inEnglish(limited));
      // Status 66 for both the pipe and the device, with the same message form.
      EXPECT_EQ(run.exitCode, 66) << path;
      EXPECT_EQ(run.err, "spherion-batch: " + path + ": not a regular file\n");
      EXPECT_EQ(run.out, "");
    }
  }
}

// A sphere must start wholly inside the box, apart from the other; touching is allowed. The
// file at fault is named; the command line's centres are told by their coordinates.
TEST(ScenarioTool, CentresThatNoRunCanStartFromAreRejected)
{
  const std::string dir = test::freshDirectory();
  const std::string outside = "sphere A at (1000, 0, 0) is not wholly inside the box: each "
                              "coordinate of its centre must lie from -212.5 to 212.5";
  const struct {
    const char* file; // the scenario's text, or nullptr for none
    Args options;
    const char* problem; // nullptr: the run goes ahead
  } cases[] = {
      {R"({"posA": [1000, 0, 0]})", {}, "FILE: sphere A at (1000, 0, 0) is not wholly inside"},
      {R"({"posA": [1e308, 0, 0]})", {}, "FILE: sphere A at (1e+308, 0, 0) is not wholly"},
      {R"({"posB": [0, 0, -212.6]})", {}, "FILE: sphere B at (0, 0, -212.6) is not wholly"},
      {R"({"posA": [0, 0, 5], "posB": [0, 0, -5]})",
       {},
       "FILE: the spheres overlap: their centres are 10 apart, less than 20"},
      {R"({"posA": [0, 0, 10], "posB": [0, 0, -10]})", {}, nullptr},
      {R"({"posA": [212.5, -212.5, 212.5]})", {}, nullptr},
      {R"({"posA": [1000, 0, 0]})", {"--pos-a", "0,0,0"}, nullptr},
      {nullptr, {"--pos-a", "1000,0,0"}, outside.c_str()},
      {nullptr,
       {"--pos-a", "0,5,0", "--pos-b", "0,-5,0"},
       "the spheres overlap: their centres are 10 apart, less than 20"},
      {R"({"posA": [0, 0, 0]})",
       {"--pos-b", "0,0,1"},
       "FILE: the spheres overlap: their centres are 1 apart, less than 20"},
  };
  for (const auto& c : cases) {
    const std::string file = c.file ? writeFile(dir, "centres.json", c.file) : "";
    const Args args =
        concat(c.file ? Args{"--scenario", file} : Args{},
               concat(c.options, {"--mass-a", "bad", "--trajectory", dir + "/t.csv"}));
    test::ToolSetup english;
    english.locale = "en_US.UTF-8";
    const auto run = runTool(args, english);
    const std::string shown = c.file ? c.file : testing::PrintToString(c.options);
    if (!c.problem) {
      // Past the centres, the input check has its say.
      EXPECT_EQ(run.exitCode, 2) << shown;
      EXPECT_EQ(run.err, "The mass of A is invalid.\n") << shown;
      continue;
    }
    std::string expected = c.problem;
    if (expected.starts_with("FILE: "))
      expected.replace(0, 4, file);
    EXPECT_EQ(run.exitCode, 2) << shown;
    EXPECT_TRUE(run.err.starts_with("spherion-batch: " + expected)) << shown << "\n" << run.err;
    // One newline in all, so each problem gives a single line of message.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::ifstream(dir + "/t.csv").good()) << "nothing is run";
  }
}

TEST(ScenarioTool, ReadsTheScenarioFromStandardInput)
{
  const std::string dir = test::freshDirectory();
  const std::string file = writeFile(dir, "in.json", R"({"speedA": "5", "dirA": [0, 0, 1]})");
  test::ToolSetup setup;
  setup.stdinPath = file;
  // "-" makes the tool read the scenario from standard input, and the result must match the same
  // values given as options.
  const auto run = runTool({"--scenario", "-"}, setup);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, runTool({"--speed-a", "5", "--dir-a", "0,0,1"}).out);

  setup.stdinPath = writeFile(dir, "bad.json", "{");
  const auto bad = runTool({"--scenario", "-"}, inEnglish(setup));
  EXPECT_EQ(bad.exitCode, 65);
  // Standard input is named "(stdin)" where a file would be named by its path.
  EXPECT_TRUE(bad.err.starts_with("spherion-batch: (stdin): not JSON: ")) << bad.err;
}

TEST(ScenarioTool, OptionsThatDoNotFitTogetherAreUsageErrors)
{
  const struct {
    Args args;
    const char* says;
  } cases[] = {
      {{"--scenario="}, "--scenario needs a file name"},
      {{"--sweep="}, "--sweep needs a file name"},
      {{"--jobs", "2"}, "--jobs requires --sweep"},
      {{"--shard", "1/2"}, "--shard requires --sweep"},
      {{"--sweep", "x", "--trajectory", "t.csv"}, "--trajectory cannot go with --sweep"},
      {{"--sweep", "-", "--scenario", "-"}, "cannot both read standard input"},
      {{"--sweep", "x", "--jobs", "0"}, "--jobs"},
      {{"--sweep", "x", "--jobs", "many"}, "--jobs"},
      {{"--sweep", "x", "--shard", "0/3"}, "--shard needs I/N"},
      {{"--sweep", "x", "--shard", "4/3"}, "--shard needs I/N"},
      {{"--sweep", "x", "--shard", "1/0"}, "--shard needs I/N"},
      {{"--sweep", "x", "--shard", "1/"}, "--shard needs I/N"},
      {{"--sweep", "x", "--shard", "a/b"}, "--shard needs I/N"},
      {{"--sweep", "x", "--shard", "2"}, "--shard needs I/N"},
  };
  for (const auto& c : cases) {
    const auto run = runTool(c.args);
    // Every misfit combination is a usage error with status 64, prints nothing on standard output,
    // and names the problem in its message.
    EXPECT_EQ(run.exitCode, 64) << testing::PrintToString(c.args);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

} // namespace
} // namespace spherion::batch
