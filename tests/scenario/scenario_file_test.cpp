/*
 * Exercises reading and writing scenario files in a scratch folder. A write followed by a read
 * returns an equal Scenario, and every failure message starts with the file's name. Only regular
 * files are opened. Replacing a file keeps the target's mode and any symlink to it, and a failed
 * or cut-short write leaves the old file in place. In several tests the folder listing from
 * names() is compared to show that no extra entry was left behind.
 */
#include "scenario_file.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace spherion::scenario {
namespace {

namespace fs = std::filesystem;

class ScenarioFile : public test::ScratchFolderTest {};

TEST_F(ScenarioFile, WrittenFileReadsBackIdentical)
{
  Scenario s;
  s.massA = "2.5e1";
  // Texts are kept verbatim, so an empty text, a leading space and "-0" must come back unchanged.
  s.dirB = {"", " 1", "-0"};
  s.posA = Centre{10, -20, 30.125};
  s.collisionSituation = true;
  ASSERT_EQ(writeScenarioFile(path("a.json"), s), std::nullopt);
  const ReadResult read = readScenarioFile(path("a.json"));
  ASSERT_TRUE(read.ok()) << read.message;
  EXPECT_EQ(read.scenario, s);
  EXPECT_EQ(names(), std::vector<std::string>{"a.json"});
}

TEST_F(ScenarioFile, ProblemsNameTheFileAndSayWhatIsWrong)
{
  // broken.json holds ten characters, so the parser's complaint lands at column 11, just past the
  // end of the text.
  put(path("broken.json"), "{\"massA\": ");
  put(path("typed.json"), "{\"dirA\": [1, 2]}");
  put(path("newer.json"), "{\"formatVersion\": 3, \"massA\": \"1\"}");
  // One byte over kMaxScenarioBytes is refused as Invalid, and the message names the limit as
  // 1048576 bytes.
  put(path("huge.json"), std::string(kMaxScenarioBytes + 1, ' '));
  fs::create_directory(path("folder"));
  const struct {
    std::string file;
    Problem problem;
    const char* says;
  } cases[] = {
      {path("missing.json"), Problem::Unreadable, ": cannot open: No such file or directory"},
      {path("folder"), Problem::Unreadable, ": cannot read: Is a directory"},
      {path("broken.json"), Problem::Invalid, ": not JSON: parse error at line 1, column 11"},
      {path("typed.json"), Problem::Invalid, ": dirA: expected an array of three texts"},
      {path("newer.json"), Problem::Invalid, ": formatVersion 3 is newer than this program"},
      {path("huge.json"), Problem::Invalid, ": larger than 1048576 bytes, not a scenario"},
  };
  for (const auto& c : cases) {
    const ReadResult read = readScenarioFile(c.file);
    EXPECT_EQ(read.problem, c.problem) << c.file;
    // rfind at position 0 is a prefix check: the message must begin with the path and then give
    // the reason.
    EXPECT_EQ(read.message.rfind(c.file + c.says, 0), 0u) << read.message;
  }
}

// Opening a pipe that no one writes would wait for ever, and a device is no scenario: both
// are refused before a byte is read. Should the open block again, the alarm ends the test
// as a failure rather than let it hang.
TEST_F(ScenarioFile, OnlyARegularFileIsRead)
{
  ASSERT_EQ(::mkfifo(path("pipe.json").c_str(), 0600), 0);
  put(path("real.json"), "{\"massA\": \"2\"}");
  // A symlink to a regular file is followed and read, while a symlink to the pipe is refused just
  // as the pipe is.
  fs::create_symlink(path("real.json"), path("link.json"));
  fs::create_symlink(path("pipe.json"), path("pipe-link.json"));
  const struct {
    std::string file;
    bool ok;
  } cases[] = {
      {path("pipe.json"), false}, {path("pipe-link.json"), false}, {"/dev/zero", false},
      {"/dev/null", false},       {path("link.json"), true},
  };
  ::alarm(60);
  for (const auto& c : cases) {
    const ReadResult read = readScenarioFile(c.file);
    EXPECT_EQ(read.ok(), c.ok) << c.file << ": " << read.message;
    if (!c.ok) {
      EXPECT_EQ(read.problem, Problem::Unreadable) << c.file;
      // A refused special file gets exactly this message, with no system reason added.
      EXPECT_EQ(read.message, c.file + ": not a regular file");
    }
  }
  ::alarm(0);
}

TEST_F(ScenarioFile, ReplacesAnOldFileKeepingItsModeAndLinks)
{
  const std::string target = path("target.json");
  put(target, "old");
  ::chmod(target.c_str(), 0640);
  // The relative link is written through: the target receives the new text while link.json stays a
  // symlink.
  fs::create_symlink("target.json", path("link.json"));
  Scenario s;
  s.speedB = "7";
  ASSERT_EQ(writeScenarioFile(path("link.json"), s), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(path("link.json")));
  EXPECT_EQ(contents(target), toText(s));
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // The 0640 set before the write survives the replacement.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(names(), (std::vector<std::string>{"link.json", "target.json"}));
}

TEST_F(ScenarioFile, NewFileGetsTheModeTheUmaskAllows)
{
  // The old umask is restored before any ASSERT can return early; 027 takes away group write and
  // every permission for others, which leaves the expected 0640 from read-write for everyone.
  const mode_t old = ::umask(027);
  const auto error = writeScenarioFile(path("new.json"), Scenario{});
  ::umask(old);
  ASSERT_EQ(error, std::nullopt);
  struct stat st {};
  ASSERT_EQ(::stat(path("new.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(ScenarioFile, FailedWriteLeavesTheOldFileAndNoTemporary)
{
  fs::create_directory(path("folder"));
  // A directory can't be replaced by a file, and the error names the path together with the
  // system's reason.
  const auto intoFolder = writeScenarioFile(path("folder"), Scenario{});
  ASSERT_TRUE(intoFolder.has_value());
  EXPECT_NE(intoFolder->find("cannot write " + path("folder") + ": Is a directory"),
            std::string::npos)
      << *intoFolder;
  const auto nowhere = writeScenarioFile(path("none/a.json"), Scenario{});
  ASSERT_TRUE(nowhere.has_value());
  EXPECT_NE(nowhere->find("No such file or directory"), std::string::npos) << *nowhere;
  // Neither failure may leave a temporary file beside the target or inside the folder.
  EXPECT_EQ(names(), std::vector<std::string>{"folder"});
  EXPECT_TRUE(fs::is_empty(path("folder")));
}

// A disk that fills up half-way: the write fails at the file size limit, in a child process
// so that the limit stays there.
TEST_F(ScenarioFile, WriteCutShortByAFullDiskKeepsTheOldFile)
{
  const std::string target = path("kept.json");
  put(target, "old contents");
  Scenario big;
  big.massA = std::string(4096, '9');
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the child.
    std::signal(SIGXFSZ, SIG_IGN);
    // 1000 bytes is well below the size of the output, because massA alone is 4096 characters.
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The child exits 0 only if the write reported File too large; _exit skips the child's copies
    // of atexit handlers and buffered streams.
    const auto error = writeScenarioFile(target, big);
    ::_exit(error && error->find("File too large") != std::string::npos ? 0 : 1);
  }
  // The parent checks the child's verdict, then checks that the old text and the folder listing
  // are untouched.
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with EFBIG";
  EXPECT_EQ(contents(target), "old contents");
  EXPECT_EQ(names(), std::vector<std::string>{"kept.json"});
}

TEST_F(ScenarioFile, ReadsFromAnOpenDescriptorUnderAGivenName)
{
  // The trailing x after the object makes the text not JSON, and the message must start with the
  // name given in place of a path.
  put(path("in.json"), "{\"speedA\": \"0\"} x");
  const int fd = ::open(path("in.json").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  const ReadResult read = readScenarioFrom(fd, "(stdin)");
  ::close(fd);
  EXPECT_EQ(read.problem, Problem::Invalid);
  EXPECT_TRUE(read.message.starts_with("(stdin): not JSON: ")) << read.message;
}

} // namespace
} // namespace spherion::scenario
