#include "batch_cli.h"
#include "tool_process.h"

#include "parameter_check.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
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
// centre needs three parts, and a trajectory a name, so those are usage errors.
INSTANTIATE_TEST_SUITE_P(
    EveryOption, EmptyOptionValue,
    testing::Values(
        EmptyValue{"--mass-a", batch::kExitRejected, messages::kMassA},
        EmptyValue{"--mass-b", batch::kExitRejected, messages::kMassB},
        EmptyValue{"--speed-a", batch::kExitRejected, messages::kSpeedA},
        EmptyValue{"--speed-b", batch::kExitRejected, messages::kSpeedB},
        EmptyValue{"--dir-a", batch::kExitUsage, "spherion-batch: --dir-a needs exactly three"},
        EmptyValue{"--dir-b", batch::kExitUsage, "spherion-batch: --dir-b needs exactly three"},
        EmptyValue{"--pos-a", batch::kExitUsage, "spherion-batch: --pos-a needs three"},
        EmptyValue{"--pos-b", batch::kExitUsage, "spherion-batch: --pos-b needs three"},
        EmptyValue{"--trajectory", batch::kExitUsage, "spherion-batch: --trajectory needs a"}),
    [](const testing::TestParamInfo<EmptyValue>& info) {
      std::string name;
      for (const char c : std::string(info.param.option))
        if (std::isalnum(static_cast<unsigned char>(c)))
          name += c;
      return name;
    });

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
