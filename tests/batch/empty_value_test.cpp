#include "batch_cli.h"
#include "tool_options.h"
#include "tool_process.h"

#include "parameter_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace spherion {
namespace {

using test::runTool;

struct EmptyValue {
  const char* option;
  int exitCode;
  const char* message; // the whole of stderr for a field; the complaint's start otherwise
};

void PrintTo(const EmptyValue& value, std::ostream* os)
{
  *os << value.option;
}

class EmptyOptionValue : public testing::TestWithParam<EmptyValue> {};

// "--name=" and "--name ''" are the same empty text, whichever way it is typed.
TEST_P(EmptyOptionValue, IsTheSameWithAnEqualsSignOrAsItsOwnArgument)
{
  const std::string option = GetParam().option;
  const test::ToolRun joined = runTool({option + "="});
  const test::ToolRun separate = runTool({option, ""});
  EXPECT_EQ(joined.exitCode, GetParam().exitCode) << joined.err;
  EXPECT_EQ(joined.out, "");
  EXPECT_EQ(joined.err.rfind(GetParam().message, 0), 0u) << joined.err;
  if (GetParam().exitCode == batch::kExitRejected) {
    EXPECT_EQ(joined.err, std::string(GetParam().message) + "\n");
  }
  EXPECT_EQ(separate.exitCode, joined.exitCode);
  EXPECT_EQ(separate.out, joined.out);
  EXPECT_EQ(separate.err, joined.err);
}

// An empty mass or speed is an empty field, which the input check refuses; a direction or a
// centre needs three parts, a restitution a number, a file option a name, a job count a number and
// a shard a sweep, so those are usage errors.
const EmptyValue kEveryOption[] = {
    {"--mass-a", batch::kExitRejected, messages::kMassA},
    {"--mass-b", batch::kExitRejected, messages::kMassB},
    {"--speed-a", batch::kExitRejected, messages::kSpeedA},
    {"--speed-b", batch::kExitRejected, messages::kSpeedB},
    {"--dir-a", batch::kExitUsage, "spherion-batch: --dir-a needs exactly three"},
    {"--dir-b", batch::kExitUsage, "spherion-batch: --dir-b needs exactly three"},
    {"--pos-a", batch::kExitUsage, "spherion-batch: --pos-a needs three"},
    {"--pos-b", batch::kExitUsage, "spherion-batch: --pos-b needs three"},
    {"--restitution", batch::kExitUsage, "spherion-batch: --restitution needs a number"},
    {"--wall-restitution", batch::kExitUsage, "spherion-batch: --wall-restitution needs a number"},
    {"--trajectory", batch::kExitUsage, "spherion-batch: --trajectory needs a"},
    {"--events", batch::kExitUsage, "spherion-batch: --events needs a file name"},
    {"--scenario", batch::kExitUsage, "spherion-batch: --scenario needs a file name"},
    {"--sweep", batch::kExitUsage, "spherion-batch: --sweep needs a file name"},
    {"--jobs", batch::kExitUsage, "spherion-batch: --jobs: Value  not in range"},
    {"--shard", batch::kExitUsage, "spherion-batch: --shard requires --sweep"},
    {"--lang", batch::kExitUsage, "spherion-batch: --lang:  not in {ja,en}"},
};

INSTANTIATE_TEST_SUITE_P(EveryOption, EmptyOptionValue, testing::ValuesIn(kEveryOption),
                         [](const testing::TestParamInfo<EmptyValue>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.option))
                             if (std::isalnum(static_cast<unsigned char>(c)))
                               name += c;
                           return name;
                         });

// Every option the tool's help shows with a value, and no other, is in the table above.
TEST(EmptyOptionValue, TheTableHasEveryOptionThatTakesAValue)
{
  std::set<std::string> inHelp, inTable;
  for (const test::ToolOption& option : test::optionsTakingAValue())
    inHelp.insert(option.name);
  for (const EmptyValue& value : kEveryOption)
    inTable.insert(value.option);
  EXPECT_TRUE(inHelp.contains("--mass-a") && inHelp.contains("--trajectory"))
      << "the help was not read";
  std::vector<std::string> apart;
  std::set_symmetric_difference(inHelp.begin(), inHelp.end(), inTable.begin(), inTable.end(),
                                std::back_inserter(apart));
  std::string names;
  for (const std::string& name : apart)
    names += " " + name;
  EXPECT_TRUE(apart.empty()) << "in only one of the help and the table:" << names;
}

// The value of "--name=" is the empty text, not the argument after it.
TEST(EmptyOptionValue, DoesNotTakeTheNextArgument)
{
  const test::ToolRun run = runTool({"--mass-a=", "5"});
  EXPECT_EQ(run.exitCode, batch::kExitUsage) << run.err;
  EXPECT_EQ(run.out, "");
}

TEST(EmptyOptionValue, AfterTheEndOfOptionsIsAnArgumentAsTyped)
{
  const test::ToolRun run = runTool({"--", "--mass-a="});
  EXPECT_EQ(run.exitCode, batch::kExitUsage);
  EXPECT_NE(run.err.find("--mass-a="), std::string::npos) << run.err;
}

} // namespace
} // namespace spherion
