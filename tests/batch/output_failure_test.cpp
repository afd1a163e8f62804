/*
 * Runs the built tool with its standard output on /dev/full, where every write fails with ENOSPC,
 * and checks the exit status and the one message that follows. Each parameter row gives the
 * arguments and the words naming what went unwritten: the help for --help, and the result for a
 * plain run or one given a speed. The expected message ends with the system's text for ENOSPC.
 */
#include "batch_cli.h"
#include "tool_process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace spherion {
namespace {

using test::runTool;

struct UnwritableOutput {
  std::vector<std::string> args;
  const char* what;
};

// GoogleTest prints each parameter through this overload, so a failing row is named by its words
// and its argument count.
void PrintTo(const UnwritableOutput& output, std::ostream* os)
{
  *os << output.what << " of " << output.args.size() << " arguments";
}

class StandardOutputFails : public testing::TestWithParam<UnwritableOutput> {};

// Whatever the tool prints, an output that cannot take it is a failed write with its reason.
TEST_P(StandardOutputFails, IsAnOutputErrorWithItsReason)
{
  test::ToolSetup setup;
  setup.stdoutPath = "/dev/full";
  const test::ToolRun run = runTool(GetParam().args, setup);
  EXPECT_EQ(run.exitCode, batch::kExitIoError);
  EXPECT_EQ(run.err, std::string("spherion-batch: cannot write ") + GetParam().what + ": " +
                         std::strerror(ENOSPC) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Outputs, StandardOutputFails,
                         testing::Values(UnwritableOutput{{"--help"}, "the help"},
                                         UnwritableOutput{{}, "the result"},
                                         UnwritableOutput{{"--speed-a", "0"}, "the result"}));

} // namespace
} // namespace spherion
