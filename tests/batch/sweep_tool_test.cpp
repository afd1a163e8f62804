// Sweeps on the built executable: every line's result is the single run's, in input order,
// whatever the number of workers and however the lines are split into shards.
#include "sweep_support.h"
#include "tool_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace spherion::batch {
namespace {

using nlohmann::json;
using test::linesOf;
using test::runTool;
using test::writeFile;
using Args = std::vector<std::string>;

// Good lines and bad ones mixed: ids of every kind, or none, and runs of every length.
std::vector<std::string> mixedLines()
{
  // The empty string sixth in the list gives no result line but still takes line number 6, so
  // every later line without an id is numbered by its place in the file.
  std::vector<std::string> lines = {
      R"({"id": "first", "dirA": [0, -1, 0], "dirB": ["0", "1", "0"]})",
      "{}",
      "mass 10",
      R"({"massA": "0"})",
      R"({"id": 17, "speedB": 0, "dirA": [1, 1, 0], "posA": [100, 100, 0], "posB": [-100, -100, 0]})",
      "",
      R"({"id": null, "dirA": ["1", "0", "0"], "dirB": ["0", "0", "1"]})",
      R"({"massB": true})",
      "[1, 2, 3]",
      R"({"formatVersion": 3, "id": "newer"})",
      R"({"dirB": ["1", "1"], "id": [1, "x"]})",
      R"({"id": {"k": 1}, "massA": "1e999"})",
      R"({"id": "outside", "posA": [1000, 0, 0], "massA": "bad"})",
      R"({"id": "overlapping", "posA": [0, 0, 5], "posB": [0, 0, -5]})",
      R"({"id": "touching", "posA": [0, 0, 10], "posB": [0, 0, -10]})",
  };
  // Ten lines at 0, 10, … 90 degrees; acos(-1) is pi, so the angle is in radians and B's direction
  // turns in the xy plane.
  for (int degrees = 0; degrees <= 90; degrees += 10) {
    const double angle = degrees * std::acos(-1.0) / 180;
    json line;
    line["id"] = "angle-" + std::to_string(degrees);
    line["speedA"] = "0";
    // Unlike the string vectors above, these components are JSON numbers, written with whatever
    // digits dump gives a double.
    line["dirB"] = {std::cos(angle), std::sin(angle), 0};
    lines.push_back(line.dump());
  }
  // joined puts nothing after the last line, so this line tests a final line with no line end.
  lines.push_back(R"({"speedA": "12", "note": "the last line has no line end"})");
  return lines;
}

// The separator goes only between lines: {"a","b"} gives "a\nb", and a caller wanting a final line
// end adds it, as the shard test does.
std::string joined(const std::vector<std::string>& lines, const char* end = "\n")
{
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i)
    text += lines[i] + (i + 1 < lines.size() ? end : "");
  return text;
}

// What a sweep must print for one line: the single run of the same text as a scenario file,
// its id in front, or its failure as an error object.
std::string expectedLine(const std::string& line, long long number, const std::string& dir)
{
  // Every call overwrites the same file, so each expected line is computed before the next.
  const std::string file = writeFile(dir + "/line.json", line);
  const auto single = runTool({"--scenario", file});
  // The id is the line number unless the line parses as an object with an "id" key; then that
  // value is used as is, null, array or object included. With allow_exceptions false, a failed
  // parse gives a non-object and keeps the number.
  json id = number;
  const json parsed = json::parse(line, nullptr, false);
  if (parsed.is_object() && parsed.contains("id"))
    id = parsed["id"];
  // The single run's object is spliced after the id: for out `{"a":1}\n` (8 bytes) substr(1, 6) is
  // `"a":1}`, dropping the opening brace and the newline, so the result is `{"id":…,"a":1}`.
  if (single.exitCode == 0)
    return "{\"id\":" + id.dump() + "," + single.out.substr(1, single.out.size() - 2);
  // The message drops stderr's trailing newline and the "spherion-batch: FILE: " prefix, which
  // names the temporary file and not the sweep.
  std::string message = single.err.substr(0, single.err.size() - 1);
  const std::string prefix = "spherion-batch: " + file + ": ";
  if (message.starts_with(prefix))
    message.erase(0, prefix.size());
  // ordered_json keeps id first and status before message; plain json sorts keys and would put
  // "error" before "id".
  nlohmann::ordered_json error;
  error["id"] = id;
  error["error"]["status"] = single.exitCode;
  error["error"]["message"] = message;
  return error.dump();
}

TEST(SweepTool, EachLineGivesItsSingleRunInInputOrder)
{
  const std::string dir = test::freshDirectory();
  const std::vector<std::string> lines = mixedLines();
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty())
      expected.push_back(expectedLine(lines[i], static_cast<long long>(i + 1), dir));
  }
  const std::string input = writeFile(dir + "/sweep.jsonl", joined(lines));
  // One expected list for 1, 2 and 5 workers: output order must not depend on how many run at
  // once.
  for (const char* jobs : {"1", "2", "5"}) {
    const auto run = runTool({"--sweep", input, "--jobs", jobs});
    // Exit status 1 since some lines fail, while stderr stays empty because each failure is
    // reported as an error object in the output.
    EXPECT_EQ(run.exitCode, 1) << "some lines failed";
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(linesOf(run.out), expected) << "--jobs " << jobs;
  }
}

TEST(SweepTool, EveryLineRunMeansExitStatusZero)
{
  const std::string dir = test::freshDirectory();
  const std::string input = writeFile(dir + "/ok.jsonl", "{}\n{\"speedA\": 1}\n");
  const auto run = runTool({"--sweep", input});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(linesOf(run.out).size(), 2u);
}

TEST(SweepTool, ShardsTogetherRunEveryLineExactlyOnce)
{
  const std::string dir = test::freshDirectory();
  std::vector<std::string> lines;
  // 23 lines with the tenth (i == 9) empty, so 22 results with ids 1 to 23 except 10.
  for (int i = 0; i < 23; ++i)
    lines.push_back(i == 9 ? "" : "{\"speedB\": \"" + std::to_string(i) + "\"}");
  const std::string input = writeFile(dir + "/all.jsonl", joined(lines) + "\n");
  const auto whole = runTool({"--sweep", input});
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  std::map<long long, std::string> byId;
  for (const std::string& line : linesOf(whole.out))
    byId[json::parse(line)["id"].get<long long>()] = line;
  ASSERT_EQ(byId.size(), 22u);

  // 30 shards is more than there are lines, so some shards get nothing, and shard 10/30 gets only
  // the empty line.
  for (int count : {1, 2, 3, 7, 30}) {
    std::map<long long, std::string> union_;
    for (int index = 1; index <= count; ++index) {
      const std::string shard = std::to_string(index) + "/" + std::to_string(count);
      const auto run = runTool({"--sweep", input, "--shard", shard, "--jobs", "2"});
      ASSERT_EQ(run.exitCode, 0) << shard << run.err;
      long long previous = 0;
      for (const std::string& line : linesOf(run.out)) {
        const long long id = json::parse(line)["id"].get<long long>();
        EXPECT_EQ((id - 1) % count, index - 1) << shard << " ran line " << id;
        EXPECT_GT(id, previous) << shard;
        previous = id;
        // emplace returns false when the id is already present, that is, when two shards ran the
        // same line.
        EXPECT_TRUE(union_.emplace(id, line).second) << "line " << id << " ran twice";
      }
    }
    // The union must equal the unsharded run exactly, result text included, not just the set of
    // ids.
    EXPECT_EQ(union_, byId) << count << " shards";
  }
}

TEST(SweepTool, LinesSitOverTheScenarioFileAndUnderTheCommandLine)
{
  const std::string dir = test::freshDirectory();
  const std::string base = writeFile(dir + "/base.json", R"({"massB": "20", "speedB": "5"})");
  const std::string input = writeFile(
      dir + "/lines.jsonl", "{\"massA\": \"3\", \"speedB\": \"7\"}\n{\"speedA\": \"1\"}\n");
  // Precedence is command line over the sweep line over the scenario file.
  const auto run = runTool({"--sweep", input, "--scenario", base, "--speed-a", "9"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 2u);
  const auto first =
      runTool({"--mass-a", "3", "--mass-b", "20", "--speed-a", "9", "--speed-b", "7"});
  const auto second = runTool({"--mass-b", "20", "--speed-a", "9", "--speed-b", "5"});
  EXPECT_EQ(lines[0], "{\"id\":1," + first.out.substr(1, first.out.size() - 2));
  EXPECT_EQ(lines[1], "{\"id\":2," + second.out.substr(1, second.out.size() - 2));
}

} // namespace
} // namespace spherion::batch
