/*
 * Tests the events CSV that --events writes. Parsed rows must agree with the counters in the JSON
 * result, and one head-on collision row is checked value by value. Other tests cover rejected
 * input, paths that cannot be created, failed writes and usage errors. Each EventsFile test gets a
 * fresh directory, removed in TearDown, and EventRows adds parameters to that fixture. The failure
 * tests require the old files to stay whole and no stray file to be left, whatever the tool writes
 * on the way.
 */
#include "batch_cli.h"
#include "run_csv.h"
#include "small_disk.h"
#include "tool_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace spherion {
namespace {

using nlohmann::json;
using test::runTool;
using Args = std::vector<std::string>;

// Cells split at every comma, empty ones kept.
std::vector<std::string> cells(const std::string& line)
{
  // The vector starts with one empty cell, so there is always one more cell than commas. For
  // example, "a,,b" gives {"a","","b"}, and a trailing comma gives a final empty cell.
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == ',')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// getline drops each newline, so a final newline adds no empty line, while a last line without one
// is still kept.
std::vector<std::string> lines(const std::string& text)
{
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    out.push_back(line);
  return out;
}

// directory_iterator has no fixed order, so callers compare only empty or one-name lists, or a
// count.
std::vector<std::string> namesIn(const std::string& dir)
{
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  return names;
}

// Each test gets its own directory, so names left by one test never show up in another's namesIn.
class EventsFile : public testing::Test {
protected:
  std::string dir = test::freshDirectory();
  std::string path = dir + "/events.csv";
  void TearDown() override { std::filesystem::remove_all(dir); }
};

struct CountCase {
  const char* label;
  Args args;
  bool corner = false; // a rebound from two walls at once is among the rows
};

void PrintTo(const CountCase& c, std::ostream* os)
{
  *os << c.label;
}

class EventRows : public EventsFile, public testing::WithParamInterface<CountCase> {};

// The rows of each kind add up to the counters the result prints.
TEST_P(EventRows, AddUpToTheCounters)
{
  Args args{"--events", path};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const test::ToolRun run = runTool(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json result = json::parse(run.out);
  const auto rows = lines(test::readFile(path));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], eventCsvColumns());
  // Every data row must have as many cells as the header, even where most of them are empty.
  const std::size_t columns = cells(rows[0]).size();

  // Counts are indexed [sphere][axis]: sphere 0 is A and 1 is B, axes x, y, z are 0 to 2, and the
  // braces start them at zero.
  std::array<std::array<long long, 3>, 2> hits{};
  long long collisions = 0;
  bool corner = false;
  long long lastStep = 0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const auto row = cells(rows[i]);
    ASSERT_EQ(row.size(), columns) << rows[i];
    // Column 2 is the step number, and steps must not decrease from one row to the next.
    const long long step = std::stoll(row[2]);
    EXPECT_GE(step, lastStep) << rows[i];
    lastStep = step;
    if (row[0] == "collision") {
      ++collisions;
      // A collision row leaves both the sphere and the axes columns empty; joined, they must give
      // the empty text.
      EXPECT_EQ(row[3] + row[4], "") << rows[i];
      continue;
    }
    ASSERT_EQ(row[0], "wall") << rows[i];
    ASSERT_TRUE(row[3] == "A" || row[3] == "B") << rows[i];
    // Column 4 holds one letter per wall struck in that step. For example, "xy" counts one x hit
    // and one y hit and marks a corner rebound.
    corner = corner || row[4].size() > 1;
    for (char axis : row[4])
      ++hits[row[3] == "A" ? 0 : 1].at(static_cast<std::size_t>(axis - 'x'));
    // A wall row leaves every column after the axes empty.
    for (std::size_t k = 5; k < columns; ++k)
      EXPECT_EQ(row[k], "") << rows[i];
  }
  EXPECT_EQ(json(hits[0]), result["wallHitsA"]);
  EXPECT_EQ(json(hits[1]), result["wallHitsB"]);
  EXPECT_EQ(collisions, result["hitCountAB"].get<long long>());
  // The step count can pass the last event's step, since a run may go on with no further events.
  EXPECT_LE(lastStep, result["stepCount"].get<long long>());
  EXPECT_EQ(corner, GetParam().corner);
}

const std::string kScenarios = SPHERION_SCENARIOS_DIR;

// A case that gives no third value expects no corner rebound among its rows.
INSTANTIATE_TEST_SUITE_P(
    Runs, EventRows,
    testing::Values(CountCase{"ProgramDefaults", {}, true},
                    CountCase{"ToTheStepLimit", {"--dir-a", "1,0,0", "--dir-b", "0,0,1"}},
                    CountCase{"CornerScenario",
                              {"--scenario", kScenarios + "/corner-rebound.spherion.json"},
                              true},
                    CountCase{"CornerWithLightB",
                              {"--scenario", kScenarios + "/corner-rebound.spherion.json",
                               "--mass-b", "0.5", "--speed-b", "20"},
                              true},
                    CountCase{"HeadOnScenario",
                              {"--scenario", kScenarios + "/equal-masses-head-on.spherion.json"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(EventsFile, CollisionRowHoldsTheElasticExchange)
{
  // Equal masses head-on along x: the velocities swap, momentum and energy stay.
  const test::ToolRun run =
      runTool({"--events", path, "--speed-a", "40", "--speed-b", "20", "--dir-a", "1,0,0",
               "--dir-b", "-1,0,0", "--pos-a", "-50,0,0", "--pos-b", "50,0,0"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto rows = lines(test::readFile(path));
  // Exactly the header and one row: this run has a single collision and no wall rows.
  ASSERT_EQ(rows.size(), 2u);
  const auto row = cells(rows[1]);
  const auto header = cells(rows[0]);
  // Looking a column up by header name keeps the checks independent of column order; a missing
  // column records a failure and gives 0.
  const auto value = [&](const std::string& column) {
    for (std::size_t k = 0; k < header.size(); ++k) {
      if (header[k] == column)
        return std::stod(row[k]);
    }
    ADD_FAILURE() << "no column " << column;
    return 0.0;
  };
  EXPECT_EQ(row[0], "collision");
  EXPECT_EQ(row[2], "5");
  EXPECT_NEAR(value("time"), 80.0 / 60 / 0.3 / 10, 1e-12);
  EXPECT_NEAR(value("va_before_x"), 40, 1e-9);
  EXPECT_NEAR(value("vb_before_x"), -20, 1e-9);
  EXPECT_NEAR(value("va_after_x"), -20, 1e-9);
  EXPECT_NEAR(value("vb_after_x"), 40, 1e-9);
  EXPECT_NEAR(value("normal_x"), -1, 1e-12);
  EXPECT_NEAR(value("momentum_after_x"), value("momentum_before_x"), 1e-9);
  EXPECT_NEAR(value("energy_before"), 10000, 1e-9);
  EXPECT_NEAR(value("energy_after"), 10000, 1e-9);
}

TEST_F(EventsFile, NotWrittenForRejectedInput)
{
  const test::ToolRun run = runTool({"--events", path, "--speed-a", "x"});
  EXPECT_EQ(run.exitCode, batch::kExitRejected);
  // An empty directory means neither the events file nor any temporary file was made.
  EXPECT_TRUE(namesIn(dir).empty());
}

TEST_F(EventsFile, UncreatableFileIsReportedAndNothingIsLeft)
{
  std::ofstream(dir + "/plain") << "a file, not a directory\n";
  // Three paths that cannot be created: a missing parent directory, a parent that is a regular
  // file, and a name under /proc.
  for (const std::string& where :
       {dir + "/missing/events.csv", dir + "/plain/events.csv", std::string("/proc/events.csv")}) {
    const test::ToolRun run = runTool({"--events", where});
    EXPECT_EQ(run.exitCode, batch::kExitCantCreate) << where;
    EXPECT_EQ(run.out, "");
    // The reason after the colon is not compared, only the prefix naming the path.
    EXPECT_EQ(run.err.rfind("spherion-batch: cannot create " + where + ": ", 0), 0u) << run.err;
  }
  EXPECT_EQ(namesIn(dir), std::vector<std::string>{"plain"});
  EXPECT_FALSE(std::filesystem::exists("/proc/events.csv"));
}

TEST_F(EventsFile, FailedWriteKeepsTheOldFileWhole)
{
  std::ofstream(path, std::ios::binary) << "old\n";
  test::ToolSetup setup;
  setup.fileSizeLimit = 2000; // the header and a few rows
  const test::ToolRun run =
      runTool({"--events", path, "--dir-a", "1,0,0", "--dir-b", "0,0,1"}, setup);
  EXPECT_EQ(run.exitCode, batch::kExitIoError);
  EXPECT_EQ(run.out, "");
  // The whole message is compared, ending in the system's text for EFBIG, the error a write past
  // the size limit gets.
  EXPECT_EQ(run.err, "spherion-batch: cannot write " + path + ": " + std::strerror(EFBIG) + "\n");
  EXPECT_EQ(test::readFile(path), "old\n");
  // Only the old file remains, so whatever the tool wrote was removed.
  EXPECT_EQ(namesIn(dir), std::vector<std::string>{"events.csv"});

  // Writing to /dev/full fails with ENOSPC, so a failure of the write itself is reported the same
  // way.
  const test::ToolRun full = runTool({"--events", "/dev/full"});
  EXPECT_EQ(full.exitCode, batch::kExitIoError);
  EXPECT_EQ(full.out, "");
  EXPECT_EQ(full.err,
            std::string("spherion-batch: cannot write /dev/full: ") + std::strerror(ENOSPC) + "\n");
}

TEST_F(EventsFile, BesideATrajectoryBothAreWritten)
{
  const test::ToolRun run = runTool({"--events", path, "--trajectory", dir + "/run.csv"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(test::readFile(path).rfind(std::string(eventCsvColumns()) + "\n", 0), 0u);
  // The trajectory begins with its header and then a row for step 1.
  EXPECT_EQ(test::readFile(dir + "/run.csv").rfind("step,ax,ay,az,bx,by,bz\n1,", 0), 0u);
}

// Both files are finished before either replaces its old one: a failure of one leaves both.
TEST_F(EventsFile, AFailureOfEitherFileLeavesBothOldFiles)
{
  const std::string trajectory = dir + "/run.csv", full = dir + "/full";
  if (!test::makeDevice(full, test::Device::Full))
    GTEST_SKIP() << "no device nodes of our own";
  struct Case {
    Args args;
    // A limit of 0 means the size limit is left unset; failed is the file the message must name.
    long long limit;
    std::string failed;
    int error;
  };
  const std::vector<Case> cases = {
      {{"--trajectory", trajectory, "--events", full}, 0, full, ENOSPC},
      {{"--trajectory", full, "--events", path}, 0, full, ENOSPC},
      // The long run's trajectory passes the limit, its few events do not.
      {{"--trajectory", trajectory, "--events", path, "--dir-a", "1,0,0", "--dir-b", "0,0,1"},
       50000,
       trajectory,
       EFBIG},
  };
  for (const Case& c : cases) {
    // Both old files are written again before every case, so each case starts from the same
    // contents.
    std::ofstream(trajectory, std::ios::binary) << "old trajectory\n";
    std::ofstream(path, std::ios::binary) << "old events\n";
    test::ToolSetup setup;
    if (c.limit > 0)
      setup.fileSizeLimit = c.limit;
    const test::ToolRun run = runTool(c.args, setup);
    EXPECT_EQ(run.exitCode, batch::kExitIoError) << c.failed;
    EXPECT_EQ(run.err,
              "spherion-batch: cannot write " + c.failed + ": " + std::strerror(c.error) + "\n");
    EXPECT_EQ(test::readFile(trajectory), "old trajectory\n");
    EXPECT_EQ(test::readFile(path), "old events\n");
    // Three names remain, run.csv, events.csv and full: nothing new and no temporary file.
    EXPECT_EQ(namesIn(dir).size(), 3u);
  }
}

TEST_F(EventsFile, UsageErrors)
{
  const std::string sweep = dir + "/sweep.jsonl";
  std::ofstream(sweep) << "{}\n";
  // "-" is refused as an events name, as are an empty name given either way and --events combined
  // with --sweep.
  for (const Args& args : {Args{"--events", "-"}, Args{"--events="}, Args{"--events", ""},
                           Args{"--events", path, "--sweep", sweep}}) {
    const test::ToolRun run = runTool(args);
    EXPECT_EQ(run.exitCode, batch::kExitUsage) << args.back();
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("--events"), std::string::npos) << run.err;
  }
  // Only the sweep file remains, so no usage error created an events file.
  EXPECT_EQ(namesIn(dir), std::vector<std::string>{"sweep.jsonl"});
}

} // namespace
} // namespace spherion
