#include "file_set.h"
#include "scratch_folder.h"
#include "small_disk.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace spherion::filewrite {
namespace {

namespace fs = std::filesystem;

class FileSetTest : public test::ScratchFolderTest {
protected:
  void SetUp() override
  {
    ScratchFolderTest::SetUp();
    put(path("a.csv"), "old a");
    put(path("b.csv"), "old b");
  }
};

TEST_F(FileSetTest, AllAreWritten)
{
  const SetOutcome outcome =
      writeFiles({{path("a.csv"), "new a"}, {path("b.csv"), "new b"}}, SpecialFiles::Refuse);
  EXPECT_TRUE(outcome.ok());
  EXPECT_EQ(outcome.written, (std::vector<std::string>{path("a.csv"), path("b.csv")}));
  EXPECT_EQ(contents(path("a.csv")), "new a");
  EXPECT_EQ(contents(path("b.csv")), "new b");
}

// Any file failing before the renames, first or last, leaves every old file.
TEST_F(FileSetTest, AFailureBeforeTheRenamesLeavesEveryName)
{
  struct Case {
    std::vector<FileBytes> files;
    SpecialFiles rule;
    std::string failed;
    int error;
  };
  if (!test::makeDevice(path("full"), test::Device::Full))
    GTEST_SKIP() << "no device nodes of our own";
  const std::vector<Case> cases = {
      {{{path("a.csv"), "new a"}, {path("full"), "x"}},
       SpecialFiles::WriteDirectly,
       path("full"),
       ENOSPC},
      {{{path("a.csv"), "new a"}, {path("full"), "x"}},
       SpecialFiles::Refuse,
       path("full"),
       kNotARegularFile},
      {{{path("none/b.csv"), "new b"}, {path("a.csv"), "new a"}},
       SpecialFiles::Refuse,
       path("none/b.csv"),
       ENOENT},
  };
  for (const Case& c : cases) {
    const SetOutcome outcome = writeFiles(c.files, c.rule);
    EXPECT_EQ(outcome.failed, c.failed);
    EXPECT_EQ(outcome.error, c.error) << c.failed;
    EXPECT_TRUE(outcome.written.empty());
    EXPECT_EQ(contents(path("a.csv")), "old a");
    EXPECT_EQ(names(), (std::vector<std::string>{"a.csv", "b.csv", "full"}));
  }
}

// A rename that fails after another succeeded: the file already renamed is whole and its old
// one gone, so it stays, and the outcome says so.
TEST_F(FileSetTest, ARenameThatFailsKeepsTheFilesAlreadyWritten)
{
  WholeFile a(path("a.csv"), SpecialFiles::Refuse);
  WholeFile c(path("c.csv"), SpecialFiles::Refuse);
  a.write("new a");
  c.write("new c");
  // The name becomes a folder, not empty, after the file was begun: the rename over it fails.
  fs::create_directories(path("c.csv/inside"));
  const SetOutcome outcome = commitAll({&a, &c});
  EXPECT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.failed, path("c.csv"));
  EXPECT_EQ(outcome.error, EISDIR);
  EXPECT_EQ(outcome.written, std::vector<std::string>{path("a.csv")});
  EXPECT_EQ(contents(path("a.csv")), "new a");
  EXPECT_EQ(names(), (std::vector<std::string>{"a.csv", "b.csv", "c.csv"}));
}

} // namespace
} // namespace spherion::filewrite
