// What spherion-batch does with input it cannot run: the input check's messages and the
// usage errors, each with its own exit status and nothing on standard output.
#include "batch_cli.h"
#include "parameter_check.h"
#include "small_disk.h"
#include "tool_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace spherion {
namespace {

using test::runTool;

// Each case passes the parser but fails the input check; the label becomes the test name, and the
// message is the check's whole standard-error line without its newline.
struct Rejection {
  const char* label;
  std::vector<std::string> args;
  const char* message;
};

class BatchToolRejects : public testing::TestWithParam<Rejection> {};

TEST_P(BatchToolRejects, WithTheChecksMessageAndNothingElse)
{
  // Standard error must be exactly the message and a newline, with no "spherion-batch: " prefix
  // and no usage text, unlike the usage errors below.
  const test::ToolRun run = runTool(GetParam().args);
  EXPECT_EQ(run.exitCode, batch::kExitRejected);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, std::string(GetParam().message) + "\n");
}

// In the cases with two bad fields, only the first field's message is expected: a bad mass A comes
// before a bad speed B, and direction A before direction B. The check therefore reports one field,
// in a fixed order. A direction of ",1,1" or "1,,1" still has three texts, so the check refuses it
// rather than the parser.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BatchToolRejects,
    testing::Values(
        Rejection{"MassAZero", {"--mass-a", "0"}, messages::kMassA},
        Rejection{"MassAEmpty", {"--mass-a", ""}, messages::kMassA},
        Rejection{"MassANegativeBeforeSpeed", {"--mass-a=-5", "--speed-b", "-1"}, messages::kMassA},
        Rejection{"MassBNotANumber", {"--mass-b", "ten"}, messages::kMassB},
        Rejection{"SpeedAOverLimit", {"--speed-a", "1e51"}, messages::kSpeedA},
        Rejection{"SpeedBNegative", {"--speed-b", "-0.1"}, messages::kSpeedB},
        Rejection{"DirectionAFirstEmpty", {"--dir-a", ",1,1"}, messages::kDirectionA},
        Rejection{"DirectionAZeroBeforeB",
                  {"--dir-a", "0,0,0", "--dir-b", "x,y,z"},
                  messages::kDirectionA},
        Rejection{"DirectionBMiddleEmpty", {"--dir-b", "1,,1"}, messages::kDirectionB},
        Rejection{"DirectionBSignedZeros", {"--dir-b", "0,-0,0.0"}, messages::kDirectionB}),
    [](const testing::TestParamInfo<Rejection>& info) { return std::string(info.param.label); });

// These arguments are refused by the parser itself, so only the prefix and the usage line are
// compared, not a message.
struct UsageCase {
  const char* label;
  std::vector<std::string> args;
};

class BatchToolUsage : public testing::TestWithParam<UsageCase> {};

// In English, as the usage's words are compared with English ones.
TEST_P(BatchToolUsage, ErrorsExitWithTheUsage)
{
  const test::ToolRun run = runTool(GetParam().args, test::inEnglish());
  EXPECT_EQ(run.exitCode, batch::kExitUsage);
  EXPECT_EQ(run.out, "");
  // rfind at position 0 returns 0 only if standard error starts with the prefix.
  EXPECT_EQ(run.err.rfind("spherion-batch: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("Usage: spherion-batch"), std::string::npos) << run.err;
}

// Directions and positions differ here: a direction with two, four or no texts is a usage error. A
// position is a usage error for a wrong count, a non-number, an infinity or an overflow, none of
// which reach the field check.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BatchToolUsage,
    testing::Values(UsageCase{"UnknownOption", {"--bogus"}}, UsageCase{"Positional", {"extra"}},
                    UsageCase{"MissingValue", {"--mass-a"}},
                    UsageCase{"RepeatedOption", {"--mass-a", "1", "--mass-a", "2"}},
                    UsageCase{"DirectionTwoTexts", {"--dir-a", "1,1"}},
                    UsageCase{"DirectionFourTexts", {"--dir-b", "1,1,1,1"}},
                    UsageCase{"DirectionEmpty", {"--dir-a", ""}},
                    UsageCase{"PositionTwoTexts", {"--pos-a", "1,2"}},
                    UsageCase{"PositionNotANumber", {"--pos-b", "0,x,0"}},
                    UsageCase{"PositionInfinite", {"--pos-a", "inf,0,0"}},
                    UsageCase{"PositionOverflow", {"--pos-b", "1e999,0,0"}},
                    UsageCase{"TrajectoryEmpty", {"--trajectory", ""}},
                    // A usage error is reported before any field is checked.
                    UsageCase{"UsageBeforeCheck", {"--mass-a", "0", "--pos-a", "1,2"}}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.label); });

// The second file would be renamed over the first, and the trajectory lost.
TEST(BatchTool, TwoOutputsNamingOneFileAreAUsageError)
{
  namespace fs = std::filesystem;
  const std::string dir = test::freshDirectory();
  std::ofstream(dir + "/old.csv") << "old\n";
  // The hard link is the same file under another name, so no comparison of the texts can catch it.
  fs::create_hard_link(dir + "/old.csv", dir + "/hard.csv");
  fs::create_symlink("old.csv", dir + "/link.csv");
  // The link points at new.csv, which does not exist, so the pair must be found to match before
  // either file is there.
  fs::create_symlink("new.csv", dir + "/dangling.csv");
  fs::create_directory(dir + "/sub");
  // Each pair names one file in a different way: with "./", through "sub/..", absolute against
  // relative, by hard link, through a symbolic link, and through a dangling link.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"same.csv", "./same.csv"}, {"sub/../same.csv", "same.csv"}, {dir + "/same.csv", "same.csv"},
      {"old.csv", "hard.csv"},    {"link.csv", "old.csv"},         {"dangling.csv", "new.csv"},
  };
  // Relative names in the pairs resolve inside dir, because each run starts there.
  test::ToolSetup inDir;
  inDir.workingDirectory = dir;
  for (const auto& [trajectory, events] : names) {
    const test::ToolRun run = runTool({"--trajectory", trajectory, "--events", events}, inDir);
    EXPECT_EQ(run.exitCode, batch::kExitUsage) << trajectory << " " << events;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("spherion-batch: --trajectory and --events name the same file\n", 0),
              0u)
        << run.err;
  }
  // The listing must equal the one made during setup: no same.csv, no new.csv and no temporary
  // file. The tool therefore refuses before it creates anything.
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left,
            (std::vector<std::string>{"dangling.csv", "hard.csv", "link.csv", "old.csv", "sub"}));
  EXPECT_EQ(test::readFile(dir + "/old.csv"), "old\n");

  // A device is written in place, so nothing is lost by naming it twice.
  if (test::makeDevice(dir + "/null", test::Device::Null)) {
    // If no device node can be made, this part is skipped. Otherwise "null" and "./null" name one
    // device, yet the run succeeds, so the same-file refusal does not apply to devices.
    EXPECT_EQ(runTool({"--trajectory", "null", "--events", "./null"}, inDir).exitCode, 0);
  }
  fs::remove_all(dir);
}

// In English, as the help's words are compared with English ones.
TEST(BatchTool, HelpPrintsTheUsage)
{
  // Help goes to standard output with exit status 0 and nothing on standard error, the reverse of
  // a usage error.
  const test::ToolRun run = runTool({"--help"}, test::inEnglish());
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("Usage: spherion-batch"), std::string::npos);
  for (const char* option : {"--mass-a", "--mass-b", "--speed-a", "--speed-b", "--dir-a", "--dir-b",
                             "--pos-a", "--pos-b", "--trajectory"})
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

} // namespace
} // namespace spherion
