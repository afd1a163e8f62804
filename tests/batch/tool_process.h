#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace spherion::test {

struct ToolRun {
  int exitCode = -1; // -1 when the process did not exit normally
  int signal = 0;    // the signal that ended it, if one did
  std::string out, err;
};

// How the tool's process is started, beyond its arguments.
struct ToolSetup {
  std::string stdoutPath;                 // empty: a file collected into ToolRun::out
  std::string stdinPath;                  // empty: the test's own standard input
  std::string workingDirectory;           // empty: the test's own
  std::optional<long long> fileSizeLimit; // bytes, with SIGXFSZ at its default, as ulimit -f
  // Seconds after which the tool is killed (exitCode -1), so that a tool that hangs fails
  // its test rather than stopping the suite; 0: no limit.
  unsigned timeLimit = 0;
  std::optional<long long> addressSpaceLimit; // bytes of virtual memory (RLIMIT_AS)
  std::optional<long long> stackLimit;        // bytes of each thread's stack (RLIMIT_STACK)
  // The tool's locale (LC_ALL, with LC_MESSAGES and LANG taken away): Japanese unless told,
  // the language of the input check's own messages; empty: no locale variable at all.
  std::string locale = "ja_JP.UTF-8";
};

// The setup with an English locale, for a test that compares the English messages.
ToolSetup inEnglish(ToolSetup setup = {});

// Runs the built spherion-batch with these arguments (no shell involved) and collects its
// exit status, standard output and standard error.
ToolRun runTool(const std::vector<std::string>& args, const ToolSetup& setup = {});

// A fresh empty directory for one test's files.
std::string freshDirectory();

std::string readFile(const std::string& path);

// The result object of a run that succeeded; the test fails unless the tool exited with 0,
// said nothing on standard error and printed one JSON value.
nlohmann::json parseResult(const ToolRun& run);

} // namespace spherion::test
