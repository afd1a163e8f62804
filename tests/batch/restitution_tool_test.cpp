// Restitution on the built tool: the options, the scenario keys and sweep lines, the result's
// keys, the events file's last column, and an elastic run's bytes left as they were.
#include "run_csv.h"
#include "sweep_support.h"
#include "tool_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace spherion::batch {
namespace {

using nlohmann::json;
using test::inEnglish;
using test::linesOf;
using test::parseResult;
using test::readFile;
using test::runTool;
using test::writeFile;
using Args = std::vector<std::string>;

// Head-on along y, equal masses: A down at 50, B up at 30, closing at 80.
const Args kHeadOn = {"--dir-a", "0,-1,0", "--dir-b", "0,1,0"};

// Takes the base arguments by value, so a shared constant such as kHeadOn is left unchanged while
// the extra options go on the end of the copy.
Args with(Args args, const Args& more)
{
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

class RestitutionTool : public testing::Test {
protected:
  // Each test gets a directory of its own for the files the tool writes, and TearDown removes it
  // with all it holds.
  std::string dir = test::freshDirectory();
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(RestitutionTool, HeadOnSpeedsFollowTheCoefficientAndTheResultSaysIt)
{
  for (double e : {0.0, 0.3, 0.8}) {
    const json r = parseResult(runTool(with(kHeadOn, {"--restitution", std::to_string(e)})));
    ASSERT_EQ(r["end"], "collision");
    // The result repeats the coefficient it was given, and it leaves out wallRestitution when only
    // the spheres' coefficient was passed.
    EXPECT_EQ(r["restitution"], e);
    EXPECT_FALSE(r.contains("wallRestitution"));
    // The centre of mass moves at (-50 + 30) / 2 = -10 along y; each sphere's speed relative
    // to it, 40, comes back as 40 e the other way.
    EXPECT_NEAR(r["velA"][2].get<double>(), -10 + 40 * e, 1e-12) << e;
    EXPECT_NEAR(r["velB"][2].get<double>(), -10 - 40 * e, 1e-12) << e;
  }
}

TEST_F(RestitutionTool, ElasticOutputIsTheSameBytesWithOrWithoutTheOptions)
{
  const Args files = {"--trajectory", dir + "/t.csv", "--events", dir + "/e.csv"};
  const auto plain = runTool(files);
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  const std::string trajectory = readFile(dir + "/t.csv"), events = readFile(dir + "/e.csv");
  // Both 1 and 1.0 mean an elastic run, so giving them must change no byte of the printed result
  // or of either file.
  const auto given = runTool(with(files, {"--restitution", "1", "--wall-restitution", "1.0"}));
  ASSERT_EQ(given.exitCode, 0) << given.err;
  EXPECT_EQ(given.out, plain.out);
  EXPECT_EQ(readFile(dir + "/t.csv"), trajectory);
  EXPECT_EQ(readFile(dir + "/e.csv"), events);
  EXPECT_EQ(linesOf(events).at(0), eventCsvColumns());
  // "estitution" matches both "restitution" and "wallRestitution", so an elastic result must name
  // neither key.
  EXPECT_EQ(plain.out.find("estitution"), std::string::npos);
}

// Walls that give back 0.5 and spheres 0.3: every row carries the energy it took, and that of
// the collision is the drop of the totals it logs.
TEST_F(RestitutionTool, EventsFileEndsEveryRowWithTheEnergyLost)
{
  const std::string path = dir + "/e.csv";
  const json r = parseResult(runTool(
      {"--restitution", "0.3", "--wall-restitution", "0.5", "--mass-b", "3", "--events", path}));
  EXPECT_EQ(r["wallRestitution"], 0.5);
  const auto rows = linesOf(readFile(path));
  ASSERT_GE(rows.size(), 3u) << "walls and the collision";
  // With a wall coefficient below 1, the header gains the energy-lost column after the usual
  // columns.
  EXPECT_EQ(rows[0], std::string(eventCsvColumns()) + "," + std::string(energyLostColumn()));
  // Splitting on every comma keeps empty cells, since each comma starts a new cell, so a row with
  // a missing value still counts its 35 cells.
  const std::size_t columns = 35;
  int walls = 0, collisions = 0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    std::vector<std::string> cells(1);
    for (char c : rows[i]) {
      if (c == ',')
        cells.emplace_back();
      else
        cells.back().push_back(c);
    }
    ASSERT_EQ(cells.size(), columns) << rows[i];
    const double lost = std::stod(cells.back());
    EXPECT_GT(lost, 0) << rows[i];
    if (cells[0] == "wall") {
      ++walls;
      continue;
    }
    ++collisions;
    // The test reads the collision's energy totals from cells 32 and 33 and expects their drop to
    // equal the last cell, within a relative 1e-9 of the total before.
    const double before = std::stod(cells[32]), after = std::stod(cells[33]);
    EXPECT_NEAR(before - after, lost, 1e-9 * before) << rows[i];
  }
  EXPECT_GT(walls, 0);
  // Two spheres meet once, however many times they hit the walls.
  EXPECT_EQ(collisions, 1);
}

TEST_F(RestitutionTool, ScenarioKeysApplyAndTheCommandLineWins)
{
  const std::string file =
      writeFile(dir + "/s.json", R"({"formatVersion": 2, "restitution": 0, "dirA": [0, -1, 0],
                                     "dirB": [0, 1, 0], "wallRestitution": 0.25})");
  const json fromFile = parseResult(runTool({"--scenario", file}));
  EXPECT_EQ(fromFile["restitution"], 0);
  EXPECT_EQ(fromFile["wallRestitution"], 0.25);
  // With e = 0, velA along y is -10 + 40 × 0 = -10: both spheres move on with the centre of mass.
  EXPECT_NEAR(fromFile["velA"][2].get<double>(), -10, 1e-12) << "stuck along the normal";
  const json overridden = parseResult(runTool({"--scenario", file, "--restitution", "1"}));
  EXPECT_FALSE(overridden.contains("restitution"));
  EXPECT_EQ(overridden["wallRestitution"], 0.25);
}

TEST_F(RestitutionTool, SweepLinesCarryTheirOwnAndBadValuesAreThatLinesError)
{
  const std::string lines =
      writeFile(dir + "/lines.jsonl",
                R"({"id": "half", "restitution": 0.5, "dirA": [0, -1, 0], "dirB": [0, 1, 0]}
{"id": "elastic", "dirA": [0, -1, 0], "dirB": [0, 1, 0]}
{"id": "high", "restitution": 1.5}
{"id": "text", "wallRestitution": "0.5"}
)");
  const auto run = runTool({"--sweep", lines, "--jobs", "2"}, inEnglish());
  // Status 1 with four output lines: the two bad lines become error objects in place, and the good
  // lines still run.
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const auto out = linesOf(run.out);
  ASSERT_EQ(out.size(), 4u) << run.out;
  const json half = json::parse(out[0]);
  EXPECT_EQ(half["restitution"], 0.5);
  // With e = 0.5, velA along y is -10 + 40 × 0.5 = 10.
  EXPECT_NEAR(half["velA"][2].get<double>(), -10 + 20, 1e-12);
  EXPECT_FALSE(json::parse(out[1]).contains("restitution"));
  EXPECT_EQ(json::parse(out[2])["error"]["status"], 65);
  EXPECT_EQ(json::parse(out[2])["error"]["message"],
            "restitution: expected a number from 0 to 1, found 1.5");
  EXPECT_EQ(json::parse(out[3])["error"]["message"],
            "wallRestitution: expected a number from 0 to 1, found a string");
}

TEST_F(RestitutionTool, ValuesOutsideZeroToOneAreUsageErrors)
{
  for (const Args& bad :
       {Args{"--restitution", "1.01"}, Args{"--restitution", "-0.1"}, Args{"--restitution", "nan"},
        Args{"--wall-restitution", "x"}, Args{"--wall-restitution="}}) {
    const auto run = runTool(bad, inEnglish());
    EXPECT_EQ(run.exitCode, 64) << bad[0] << " " << bad.back();
    // Cutting at '=' turns "--wall-restitution=" into the option's bare name, which the message
    // uses.
    EXPECT_TRUE(run.err.starts_with("spherion-batch: " + bad[0].substr(0, bad[0].find('=')) +
                                    " needs a number from 0 to 1\n"))
        << run.err;
    EXPECT_EQ(run.out, "");
  }
  const auto help = runTool({"--help"}, inEnglish());
  EXPECT_NE(help.out.find("--restitution E"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("--wall-restitution E"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("energy_lost"), std::string::npos);
  // This run is not put in English, so the help is asked for in Japanese and must carry the wall
  // coefficient's label.
  const auto japanese = runTool({"--help", "--lang", "ja"});
  EXPECT_NE(japanese.out.find("壁の反発係数"), std::string::npos) << japanese.out;
}

} // namespace
} // namespace spherion::batch
