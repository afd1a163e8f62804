// Sweeps on the built executable: where the lines come from, where the results go, and what
// happens when either fails.
#include "sweep_support.h"
#include "tool_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace spherion::batch {
namespace {

using test::inEnglish;
using test::linesOf;
using test::runTool;
using test::writeFile;

TEST(SweepTool, ReadsStandardInputWithAnyLineEnds)
{
  const std::string dir = test::freshDirectory();
  test::ToolSetup setup;
  setup.stdinPath =
      writeFile(dir + "/in.jsonl", "{\"id\": \"a\"}\r\n\r\n  \t\n{\"speedA\": \"0\"}");
  const auto run = runTool({"--sweep", "-"}, setup);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("{\"id\":\"a\",\"traceHalf\":")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("{\"id\":4,\"traceHalf\":")) << lines[1];
}

TEST(SweepTool, AnOverlongLineIsAnErrorAndTheSweepGoesOn)
{
  const std::string dir = test::freshDirectory();
  const std::string longLine = "{\"massA\": \"" + std::string(70000, '1') + "\"}";
  const std::string input =
      writeFile(dir + "/long.jsonl", "{}\n" + longLine + "\n{\"id\": \"after\"}\n");
  const auto run = runTool({"--sweep", input, "--jobs", "2"}, inEnglish());
  EXPECT_EQ(run.exitCode, 1);
  const auto lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(
      lines[1],
      R"({"id":2,"error":{"status":65,"message":"longer than 65536 bytes, not a scenario"}})");
  EXPECT_TRUE(lines[2].starts_with("{\"id\":\"after\",")) << lines[2];
}

// A line is one JSON value and nothing after it; a NUL byte does not end it early. An "id"
// nested 32000 deep in a 64 KiB line is refused while parsing, before anything recurses
// over it on a stack as small as 3 MiB.
TEST(SweepTool, ALineIsOneJsonValueNestedNotTooDeep)
{
  const std::string dir = test::freshDirectory();
  const std::string deep = "{\"id\":" + std::string(32000, '[') + std::string(32000, ']') + "}";
  const std::string input =
      writeFile(dir + "/lines.jsonl", std::string("{\"id\": \"a\"}\0{\"id\": \"b\"}\n", 24) +
                                          "{\"id\": \"c\"} {\"id\": \"d\"}\n" + deep +
                                          "\n{\"id\": \"after\"}\n");
  test::ToolSetup setup;
  setup.stackLimit = 3 << 20;
  setup.timeLimit = 120;
  const auto run = runTool({"--sweep", input, "--jobs", "2"}, inEnglish(setup));
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const auto lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 4u) << run.out;
  EXPECT_EQ(
      lines[0],
      R"({"id":1,"error":{"status":65,"message":"not JSON: a NUL byte at line 1, column 12"}})");
  EXPECT_TRUE(lines[1].starts_with(R"({"id":2,"error":{"status":65,"message":"not JSON: )"))
      << lines[1];
  EXPECT_NE(lines[1].find("expected end of input"), std::string::npos) << lines[1];
  EXPECT_EQ(
      lines[2],
      R"({"id":3,"error":{"status":65,"message":"not JSON: nested more than 64 levels deep"}})");
  EXPECT_TRUE(lines[3].starts_with(R"({"id":"after",)")) << lines[3];

  const auto single =
      runTool({"--scenario", writeFile(dir + "/deep.json", deep)}, inEnglish(setup));
  EXPECT_EQ(single.exitCode, 65);
  EXPECT_EQ(single.err,
            "spherion-batch: " + dir + "/deep.json: not JSON: nested more than 64 levels deep\n");
}

// Each result reaches the output in one write, however long: on a socket that keeps the
// writes apart, every record read is one whole line. Lines of 6 KiB and more, past the C
// library's buffer, would come in pieces if they went through it.
TEST(SweepTool, WritesEachResultLineInOneWrite)
{
  const std::string dir = test::freshDirectory();
  std::string lines;
  for (int n = 0; n < 40; ++n)
    lines += n % 3 == 0   ? "{\"id\": \"" + std::to_string(n) + std::string(6000, 'x') + "\"}\n"
             : n % 3 == 1 ? "\"" + std::string(5000, 'm') + "\n"
                          : "{}\n";
  const std::string input = writeFile(dir + "/lines.jsonl", lines);
  int sockets[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(sockets[1], STDOUT_FILENO);
    ::close(sockets[0]);
    ::close(sockets[1]);
    ::alarm(120);
    ::execl(SPHERION_BATCH_TOOL, SPHERION_BATCH_TOOL, "--sweep", input.c_str(), "--jobs", "3",
            nullptr);
    ::_exit(127);
  }
  ::close(sockets[1]);
  std::vector<std::string> records;
  std::vector<char> buffer(1 << 20);
  for (;;) {
    const ssize_t got = ::recv(sockets[0], buffer.data(), buffer.size(), 0);
    if (got <= 0)
      break;
    records.emplace_back(buffer.data(), static_cast<std::size_t>(got));
  }
  ::close(sockets[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  ASSERT_EQ(records.size(), 40u);
  for (std::size_t n = 0; n < records.size(); ++n) {
    EXPECT_EQ(std::count(records[n].begin(), records[n].end(), '\n'), 1) << n;
    EXPECT_TRUE(records[n].ends_with("}\n")) << n;
    EXPECT_TRUE(records[n].starts_with(n % 3 == 0 ? "{\"id\":\"" + std::to_string(n)
                                                  : "{\"id\":" + std::to_string(n + 1) + ","))
        << records[n].substr(0, 40);
  }
}

// Ten thousand lines of 60 KB through 512 workers, under a limit of 512 MiB of address space:
// the lines in flight, their work and their results stay within the sweep's bound in bytes,
// and no slot of the window keeps a line it has served.
TEST(SweepTool, MemoryStaysBoundedWhateverTheJobs)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer reserves far more address space than the limit";
#endif
  const std::string dir = test::freshDirectory();
  const std::string outPath = dir + "/out.jsonl", errPath = dir + "/err.txt";
  int toTool[2];
  ASSERT_EQ(::pipe(toTool), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || ::dup2(toTool[0], STDIN_FILENO) < 0 ||
        ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0)
      ::_exit(126);
    ::close(toTool[0]);
    ::close(toTool[1]);
    const rlimit memory{rlim_t{512} << 20, rlim_t{512} << 20};
    const rlimit stack{rlim_t{256} << 10, rlim_t{256} << 10};
    if (::setrlimit(RLIMIT_AS, &memory) != 0 || ::setrlimit(RLIMIT_STACK, &stack) != 0)
      ::_exit(126);
    ::alarm(300);
    // One malloc arena: each further one reserves 64 MiB of address space that nothing uses
    // and the limit would count.
    const char* environment[] = {"MALLOC_ARENA_MAX=1", nullptr};
    ::execle(SPHERION_BATCH_TOOL, SPHERION_BATCH_TOOL, "--sweep", "-", "--jobs", "512", nullptr,
             environment);
    ::_exit(127);
  }
  ::close(toTool[0]);
  // Should the tool die, the writes fail rather than stop the test.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  const std::string line = std::string(60000, 'x') + "\n";
  constexpr int kLines = 10000;
  for (int n = 0; n < kLines; ++n) {
    std::size_t done = 0;
    while (done < line.size()) {
      const ssize_t wrote = ::write(toTool[1], line.data() + done, line.size() - done);
      if (wrote <= 0)
        break;
      done += static_cast<std::size_t>(wrote);
    }
    if (done < line.size())
      break;
  }
  ::close(toTool[1]);
  ::sigaction(SIGPIPE, &previous, nullptr);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1)
      << "status " << status << ": " << test::readFile(errPath);
  EXPECT_EQ(test::readFile(errPath), "");
  const auto results = linesOf(test::readFile(outPath));
  ASSERT_EQ(results.size(), static_cast<std::size_t>(kLines));
  EXPECT_TRUE(results.back().starts_with(R"({"id":10000,"error":{"status":65,)")) << results.back();
}

TEST(SweepTool, FilesThatCannotBeReadOrWritten)
{
  const std::string dir = test::freshDirectory();
  const auto missing = runTool({"--sweep", dir + "/none.jsonl"}, inEnglish());
  EXPECT_EQ(missing.exitCode, 66);
  EXPECT_EQ(missing.err,
            "spherion-batch: cannot open " + dir + "/none.jsonl: No such file or directory\n");
  const auto folder = runTool({"--sweep", dir}, inEnglish());
  EXPECT_EQ(folder.exitCode, 66);
  EXPECT_EQ(folder.err, "spherion-batch: cannot read " + dir + ": Is a directory\n");
  const auto badBase =
      runTool({"--sweep", dir, "--scenario", writeFile(dir + "/base.json", "{\"massA\": []}")});
  EXPECT_EQ(badBase.exitCode, 65);
  EXPECT_TRUE(badBase.err.starts_with("spherion-batch: " + dir + "/base.json: massA: "))
      << badBase.err;

  test::ToolSetup full;
  full.stdoutPath = "/dev/full";
  const auto unwritten = runTool(
      {"--sweep", writeFile(dir + "/one.jsonl", "{}\n{}\n"), "--jobs", "2"}, inEnglish(full));
  EXPECT_EQ(unwritten.exitCode, 74);
  EXPECT_EQ(unwritten.err, "spherion-batch: cannot write the results: No space left on device\n");
}

// A line written into the pipe is answered while the pipe stays open: a sweep can serve a
// program that sends one scenario at a time. Should the tool wait for the end of its input,
// the read below would block until the test is stopped.
TEST(SweepTool, AnswersEachLineBeforeTheInputEnds)
{
  int toTool[2], fromTool[2];
  ASSERT_EQ(::pipe(toTool), 0);
  ASSERT_EQ(::pipe(fromTool), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(toTool[0], STDIN_FILENO);
    ::dup2(fromTool[1], STDOUT_FILENO);
    for (int fd : {toTool[0], toTool[1], fromTool[0], fromTool[1]})
      ::close(fd);
    ::execl(SPHERION_BATCH_TOOL, SPHERION_BATCH_TOOL, "--sweep", "-", "--jobs", "2", nullptr);
    ::_exit(127);
  }
  ::close(toTool[0]);
  ::close(fromTool[1]);
  FILE* results = ::fdopen(fromTool[0], "r");
  ASSERT_NE(results, nullptr);
  for (const char* id : {"\"one\"", "\"two\""}) {
    const std::string line = std::string("{\"id\": ") + id + "}\n";
    ASSERT_EQ(::write(toTool[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    char* answer = nullptr;
    std::size_t size = 0;
    ASSERT_GT(::getline(&answer, &size, results), 0);
    EXPECT_TRUE(std::string(answer).starts_with(std::string("{\"id\":") + id + ",")) << answer;
    std::free(answer);
  }
  ::close(toTool[1]);
  EXPECT_EQ(std::fgetc(results), EOF);
  std::fclose(results);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
} // namespace spherion::batch
