/*
 * Tests --trajectory, the tool's CSV of one header row and one row per step, against its JSON
 * result, and how the file is created, replaced or left alone. The cases cover rejected input, a
 * missing parent directory, a write failing under a 50 kB file size limit, permissions, symbolic
 * links, devices and the refused "-". The fixture gives each test a fresh directory holding the
 * default path run.csv and removes it afterwards.
 */
#include "batch_cli.h"
#include "tool_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace spherion {
namespace {

using nlohmann::json;
using test::parseResult;
using test::runTool;

// Cells are split at every comma with no quoting; a trailing empty cell is lost, as getline yields
// "a" and "b" for "a,b,".
std::vector<std::vector<std::string>> csvRows(const std::string& text)
{
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    std::string cell;
    while (std::getline(fields, cell, ','))
      cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// The whole cell must be consumed by strtod; leftover characters fail the test, yet the parsed
// value is still returned.
double number(const std::string& cell)
{
  char* end = nullptr;
  const double value = std::strtod(cell.c_str(), &end);
  EXPECT_EQ(*end, '\0') << cell;
  return value;
}

// Directory order is unspecified; the tests compare only with a single name, an empty list or a
// count, where order cannot matter.
std::vector<std::string> namesIn(const std::string& dir)
{
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  return names;
}

std::filesystem::perms permissions(const std::string& path)
{
  return std::filesystem::status(path).permissions();
}

class TrajectoryFile : public testing::Test {
protected:
  std::string dir = test::freshDirectory();
  std::string path = dir + "/run.csv";
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The four bytes "old\n" mark a file whose survival or replacement the tests check.
  void writeOld(const std::string& file) { std::ofstream(file, std::ios::binary) << "old\n"; }
};

// A run to the step limit writes some 200 kB of rows; a limit of 50 kB cuts it mid-row.
const std::vector<std::string> kLongRun{"--dir-a", "1,0,0", "--dir-b", "0,0,1"};

// 50000 bytes cuts the roughly 200 kB step-limit run mid-row; runTool leaves SIGXFSZ at its
// default, so the tool ends by signal unless it handles the failed write itself.
test::ToolSetup limited()
{
  test::ToolSetup setup;
  setup.fileSizeLimit = 50000;
  return setup;
}

TEST_F(TrajectoryFile, OneRowPerStepEndingWhereTheRunEnds)
{
  // Perpendicular directions run to the step limit, while the defaults end in a collision.
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{"--dir-a", "1,0,0", "--dir-b", "0,0,1"}, // step limit
        std::vector<std::string>{}}) {                                    // collision
    std::vector<std::string> args{"--trajectory", path};
    args.insert(args.end(), extra.begin(), extra.end());
    const json j = parseResult(runTool(args));
    const auto rows = csvRows(test::readFile(path));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"step", "ax", "ay", "az", "bx", "by", "bz"}));
    const std::int64_t steps = j["stepCount"];
    // One header row plus one row per step, numbered 1 to stepCount.
    ASSERT_EQ(static_cast<std::int64_t>(rows.size()), steps + 1);
    for (std::int64_t i = 1; i <= steps; ++i) {
      ASSERT_EQ(rows[i].size(), 7u) << "row " << i;
      ASSERT_EQ(rows[i][0], std::to_string(i));
    }
    const auto& last = rows.back();
    // The final row must equal the result's positions exactly as doubles, so the CSV text has to
    // carry enough digits to parse back to the same value.
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(number(last[1 + k]), j["posA"][k].get<double>());
      EXPECT_EQ(number(last[4 + k]), j["posB"][k].get<double>());
    }
  }
}

TEST_F(TrajectoryFile, RowsFollowTheMotion)
{
  // A alone moves, along x at 15 a step from 0: rows 1 and 2 hold 15 and 30.
  const json j = parseResult(
      runTool({"--trajectory", path, "--dir-a", "1,0,0", "--speed-b", "0", "--dir-b", "0,1,0"}));
  const auto rows = csvRows(test::readFile(path));
  ASSERT_GT(rows.size(), 3u);
  // Row 1 has A at x 15 with y 111.25, and B, with speed 0, still at y −111.25.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "15", "111.25", "0", "0", "-111.25", "0"}));
  EXPECT_EQ(rows[2][1], "30");
}

TEST_F(TrajectoryFile, NotWrittenForRejectedInput)
{
  const test::ToolRun run = runTool({"--trajectory", path, "--mass-b", "0"});
  // Input refused by the check creates no file at all, not even an empty one.
  EXPECT_EQ(run.exitCode, batch::kExitRejected);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(TrajectoryFile, UncreatableFileIsReported)
{
  const test::ToolRun run = runTool({"--trajectory", dir + "/missing/run.csv"});
  EXPECT_EQ(run.exitCode, batch::kExitCantCreate);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("missing/run.csv"), std::string::npos) << run.err;
}

TEST_F(TrajectoryFile, FailedWriteLeavesTheOldFileAndNoTemporaryOne)
{
  writeOld(path);
  std::vector<std::string> args{"--trajectory", path};
  args.insert(args.end(), kLongRun.begin(), kLongRun.end());
  const test::ToolRun run = runTool(args, limited());
  // A signal here would mean SIGXFSZ ended the tool rather than it reporting the failed write.
  EXPECT_EQ(run.signal, 0) << "ended by a signal";
  EXPECT_EQ(run.exitCode, batch::kExitIoError);
  EXPECT_EQ(run.out, "");
  // The reason is EFBIG, the error a write past the size limit gets.
  EXPECT_EQ(run.err, "spherion-batch: cannot write " + path + ": " + std::strerror(EFBIG) + "\n");
  const std::string kept = test::readFile(path);
  // The old contents survive because the tool writes elsewhere first; the next check shows that
  // nothing else remains in the directory afterwards.
  EXPECT_TRUE(kept == "old\n") << "now " << kept.size() << " bytes";
  EXPECT_EQ(namesIn(dir), std::vector<std::string>{"run.csv"});
}

TEST_F(TrajectoryFile, FailedWriteOfANewFileLeavesNothing)
{
  std::vector<std::string> args{"--trajectory", path};
  args.insert(args.end(), kLongRun.begin(), kLongRun.end());
  const test::ToolRun run = runTool(args, limited());
  EXPECT_EQ(run.exitCode, batch::kExitIoError);
  EXPECT_EQ(run.err, "spherion-batch: cannot write " + path + ": " + std::strerror(EFBIG) + "\n");
  EXPECT_TRUE(namesIn(dir).empty());
}

TEST_F(TrajectoryFile, ReplacesAnOldFileWholeKeepingItsPermissions)
{
  writeOld(path);
  using std::filesystem::perms;
  // Mode 0640, which the replacement must keep rather than take the default for a new file.
  std::filesystem::permissions(path, perms::owner_read | perms::owner_write | perms::group_read);
  parseResult(runTool({"--trajectory", path}));
  // rfind with position 0 tests only for a prefix: the header, then row 1.
  EXPECT_EQ(test::readFile(path).rfind("step,ax,ay,az,bx,by,bz\n1,", 0), 0u);
  EXPECT_EQ(permissions(path), perms::owner_read | perms::owner_write | perms::group_read);
  EXPECT_EQ(namesIn(dir), std::vector<std::string>{"run.csv"});
}

TEST_F(TrajectoryFile, NewFileGetsTheUsualPermissions)
{
  // umask can only be read by setting it, so it is set to 0 and restored at once; the child
  // inherits it, and with 022 the file should be 0666 & ~022 = 0644.
  const mode_t mask = umask(0);
  umask(mask);
  parseResult(runTool({"--trajectory", path}));
  EXPECT_EQ(static_cast<mode_t>(permissions(path)), 0666 & ~mask);
}

// Through links the file they end at is written, existing or not, and the links stay.
TEST_F(TrajectoryFile, WrittenThroughSymbolicLinks)
{
  std::filesystem::create_directory(dir + "/data");
  writeOld(dir + "/data/real.csv");
  // Relative targets resolve in dir: run.csv leads to link.csv and then to data/real.csv, and
  // dangling.csv points to data/new.csv, which does not exist yet.
  std::filesystem::create_symlink("data/real.csv", dir + "/link.csv");
  std::filesystem::create_symlink("link.csv", path);
  std::filesystem::create_symlink("data/new.csv", dir + "/dangling.csv");
  for (const char* name : {"run.csv", "dangling.csv"})
    parseResult(runTool({"--trajectory", dir + "/" + name}));
  for (const char* link : {"run.csv", "link.csv", "dangling.csv"})
    EXPECT_TRUE(std::filesystem::is_symlink(dir + "/" + link)) << link;
  for (const char* file : {"real.csv", "new.csv"})
    EXPECT_EQ(test::readFile(dir + "/data/" + file).rfind("step,", 0), 0u) << file;
  // Exactly real.csv and new.csv, so no extra file remains beside the targets.
  EXPECT_EQ(namesIn(dir + "/data").size(), 2u);
}

// A device cannot be replaced: it is written directly, and its failure reported with the reason.
TEST_F(TrajectoryFile, DeviceIsWrittenDirectly)
{
  parseResult(runTool({"--trajectory", "/dev/null"}));
  const test::ToolRun full = runTool({"--trajectory", "/dev/full"});
  EXPECT_EQ(full.exitCode, batch::kExitIoError);
  EXPECT_EQ(full.out, "");
  EXPECT_EQ(full.err,
            std::string("spherion-batch: cannot write /dev/full: ") + std::strerror(ENOSPC) + "\n");
  std::error_code error;
  // /dev/full must still be a character device afterwards, not replaced by a regular file.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full", error));
}

TEST_F(TrajectoryFile, DashIsRefusedSinceStandardOutputCarriesTheResult)
{
  using Args = std::vector<std::string>;
  // Both spellings are refused; with dir as working directory, a file named "-" would appear
  // there, and the check below finds none.
  for (const Args& args : {Args{"--trajectory", "-"}, Args{"--trajectory=-"}}) {
    test::ToolSetup setup;
    setup.workingDirectory = dir;
    const test::ToolRun run = runTool(args, setup);
    EXPECT_EQ(run.exitCode, batch::kExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("standard output"), std::string::npos) << run.err;
    EXPECT_TRUE(namesIn(dir).empty());
  }
}

} // namespace
} // namespace spherion
