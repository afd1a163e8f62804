/*
 * Starts the built tool in a child process with fork and execve, sends its standard output and
 * error into files in a fresh directory, and gathers its exit status, signal and output into a
 * ToolRun. ToolSetup adds standard input, working directory, locale, resource limits and a time
 * limit for the child. freshDirectory gives every call its own directory; runTool takes one per
 * run and removes it when done, and parseResult and inEnglish build on ToolRun and ToolSetup.
 */
#include "tool_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace spherion::test {

std::string freshDirectory()
{
  // The process id plus a shared counter keeps names apart across calls, threads and test
  // processes running at the same time.
  static std::atomic<int> counter{0};
  const auto dir =
      std::filesystem::path(testing::TempDir()) /
      ("spherion-batch-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // remove_all first clears anything left by an earlier process that had the same id.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

std::string readFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ToolRun runTool(const std::vector<std::string>& args, const ToolSetup& setup)
{
  const std::string dir = freshDirectory();
  // A caller's stdoutPath is written but never read back, so run.out stays empty for it.
  const std::string outPath = setup.stdoutPath.empty() ? dir + "/stdout" : setup.stdoutPath;
  const std::string errPath = dir + "/stderr";

  // argv points into argvStrings, which is not changed afterwards, so the pointers stay valid up
  // to execve.
  std::vector<std::string> argvStrings{SPHERION_BATCH_TOOL};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argvStrings)
    argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> envStrings;
  // The environment is copied without the three locale variables, then LC_ALL is added if a locale
  // is set; it is all built before fork so the child only opens, duplicates and execs.
  for (char** e = environ; *e; ++e) {
    const std::string_view entry = *e;
    const std::string_view name = entry.substr(0, entry.find('='));
    if (name != "LC_ALL" && name != "LC_MESSAGES" && name != "LANG")
      envStrings.emplace_back(entry);
  }
  if (!setup.locale.empty())
    envStrings.push_back("LC_ALL=" + setup.locale);
  std::vector<char*> envp;
  for (auto& e : envStrings)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  ToolRun run;
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "cannot start " << SPHERION_BATCH_TOOL;
    return run;
  }
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0)
      _exit(126);
    // Without stdinPath the child keeps the test's own standard input.
    if (!setup.stdinPath.empty()) {
      const int in = open(setup.stdinPath.c_str(), O_RDONLY);
      if (in < 0 || dup2(in, STDIN_FILENO) < 0)
        _exit(126);
    }
    if (!setup.workingDirectory.empty() && chdir(setup.workingDirectory.c_str()) != 0)
      _exit(126);
    if (setup.fileSizeLimit) {
      // As `ulimit -f` leaves it: SIGXFSZ at its default, which ends the process unless the
      // tool ignores it itself (an ignored signal would stay ignored across exec).
      struct sigaction byDefault {};
      byDefault.sa_handler = SIG_DFL;
      const rlimit limit{static_cast<rlim_t>(*setup.fileSizeLimit),
                         static_cast<rlim_t>(*setup.fileSizeLimit)};
      if (sigaction(SIGXFSZ, &byDefault, nullptr) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0)
        _exit(126);
    }
    // Soft and hard limits are set equal, so the tool cannot raise them itself.
    for (const auto& [resource, bytes] :
         {std::pair{RLIMIT_AS, setup.addressSpaceLimit}, std::pair{RLIMIT_STACK, setup.stackLimit}})
      if (bytes) {
        const rlimit limit{static_cast<rlim_t>(*bytes), static_cast<rlim_t>(*bytes)};
        if (setrlimit(resource, &limit) != 0)
          _exit(126);
      }
    // The alarm outlives exec, and its signal ends the tool.
    if (setup.timeLimit > 0)
      alarm(setup.timeLimit);
    execve(SPHERION_BATCH_TOOL, argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  // exitCode stays -1 unless the child exited normally; a signal goes to run.signal instead.
  waitpid(pid, &status, 0);
  if (WIFEXITED(status))
    run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status))
    run.signal = WTERMSIG(status);
  if (setup.stdoutPath.empty())
    run.out = readFile(outPath);
  run.err = readFile(errPath);
  std::filesystem::remove_all(dir);
  return run;
}

nlohmann::json parseResult(const ToolRun& run)
{
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return nlohmann::json::parse(run.out); // throws, and so fails the test, unless one JSON value
}

ToolSetup inEnglish(ToolSetup setup)
{
  // Only the locale changes; every other setting passed in is kept.
  setup.locale = "en_US.UTF-8";
  return setup;
}

} // namespace spherion::test
