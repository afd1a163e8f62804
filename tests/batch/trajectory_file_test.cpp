#include "batch_cli.h"
#include "tool_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace spherion {
namespace {

using nlohmann::json;
using test::runTool;


json parseResult(const test::ToolRun& run)
{
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return json::parse(run.out);
}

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

double number(const std::string& cell)
{
  char* end = nullptr;
  const double value = std::strtod(cell.c_str(), &end);
  EXPECT_EQ(*end, '\0') << cell;
  return value;
}

class TrajectoryFile : public testing::Test {
protected:
  std::string dir = test::freshDirectory();
  std::string path = dir + "/run.csv";
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(TrajectoryFile, OneRowPerStepEndingWhereTheRunEnds)
{
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{"--dir-a", "1,0,0", "--dir-b", "0,0,1"}, // step limit
        std::vector<std::string>{}}) {                                     // collision
    std::vector<std::string> args{"--trajectory", path};
    args.insert(args.end(), extra.begin(), extra.end());
    const json j = parseResult(runTool(args));
    const auto rows = csvRows(test::readFile(path));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"step", "ax", "ay", "az", "bx", "by", "bz"}));
    const std::int64_t steps = j["stepCount"];
    ASSERT_EQ(static_cast<std::int64_t>(rows.size()), steps + 1);
    for (std::int64_t i = 1; i <= steps; ++i) {
      ASSERT_EQ(rows[i].size(), 7u) << "row " << i;
      ASSERT_EQ(rows[i][0], std::to_string(i));
    }
    const auto& last = rows.back();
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
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "15", "111.25", "0", "0", "-111.25", "0"}));
  EXPECT_EQ(rows[2][1], "30");
}

TEST_F(TrajectoryFile, NotWrittenForRejectedInput)
{
  const test::ToolRun run = runTool({"--trajectory", path, "--mass-b", "0"});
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

} // namespace
} // namespace spherion
