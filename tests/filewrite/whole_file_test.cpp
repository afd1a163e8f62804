/*
 * Tests WholeFile and writeWholeFile in a scratch folder: nothing reaches the target name before
 * commit, and a write that fails or is never committed leaves the old file and no extra names.
 * Each test checks both contents and the folder's names() afterward. Links, FIFOs, device nodes
 * and folders follow the SpecialFiles rule. A file size limit and a real full tmpfs drive EFBIG
 * and ENOSPC through the same write path.
 */
#include "scratch_folder.h"
#include "small_disk.h"
#include "whole_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

class WholeFileTest : public test::ScratchFolderTest {
protected:
  static mode_t modeOf(const std::string& file)
  {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    // Masks off the file type bits so the result compares with plain octal modes such as 0604.
    return st.st_mode & 07777;
  }
};

// Streamed in small pieces and large ones, past the buffer: every byte arrives, in order.
TEST_F(WholeFileTest, WritesEveryByteInOrder)
{
  std::string expected;
  WholeFile file(path("out.csv"), SpecialFiles::Refuse);
  ASSERT_TRUE(file.isOpen());
  for (int n = 0; n < 3000; ++n) {
    // Pieces n = 0, 1000 and 2000 carry 70000 extra bytes each, while the rest are a number and a
    // comma (n = 5 writes "5,"), so small writes and writes past the buffer mix.
    const std::string piece = std::to_string(n) + (n % 1000 == 0 ? std::string(70000, 'x') : ",");
    file.write(piece);
    expected += piece;
  }
  EXPECT_FALSE(fs::exists(path("out.csv"))) << "the name holds nothing before the commit";
  ASSERT_TRUE(file.commit()) << errorText(file.error());
  EXPECT_EQ(contents(path("out.csv")), expected);
  // Only out.csv in the folder: the commit left no other file behind.
  EXPECT_EQ(names(), std::vector<std::string>{"out.csv"});
}

TEST_F(WholeFileTest, NeverCommittedLeavesTheOldFileAndNothingElse)
{
  put(path("old.csv"), "old");
  {
    WholeFile file(path("old.csv"), SpecialFiles::Refuse);
    file.write("new");
    // Even when finish() succeeds, leaving the scope without commit() must keep the old text and
    // add no name.
    ASSERT_TRUE(file.finish());
  }
  EXPECT_EQ(contents(path("old.csv")), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"old.csv"});
}

// An old file keeps its mode through links, which stay; a new one has what the umask allows.
TEST_F(WholeFileTest, ModesAndLinks)
{
  fs::create_directory(path("data"));
  put(path("data/real.csv"), "old");
  ::chmod(path("data/real.csv").c_str(), 0604);
  fs::create_symlink("data/real.csv", path("link.csv"));
  fs::create_symlink("link.csv", path("chain.csv"));
  fs::create_symlink("data/new.csv", path("dangling.csv"));
  // Under mask 027 a new file comes out 0640, which is what 0666 keeps; the old file's 0604 would
  // not survive that mask, so it must have been carried over.
  const mode_t mask = ::umask(027);
  const int viaChain = writeWholeFile(path("chain.csv"), "via the chain", SpecialFiles::Refuse);
  const int viaDangling = writeWholeFile(path("dangling.csv"), "new", SpecialFiles::Refuse);
  ::umask(mask);
  ASSERT_EQ(viaChain, 0) << errorText(viaChain);
  ASSERT_EQ(viaDangling, 0) << errorText(viaDangling);
  for (const char* link : {"chain.csv", "link.csv", "dangling.csv"})
    EXPECT_TRUE(fs::is_symlink(path(link))) << link;
  EXPECT_EQ(contents(path("data/real.csv")), "via the chain");
  EXPECT_EQ(modeOf(path("data/real.csv")), 0604u);
  EXPECT_EQ(contents(path("data/new.csv")), "new");
  EXPECT_EQ(modeOf(path("data/new.csv")), 0640u);
  // The write through chain.csv followed two links to real.csv, the dangling link's write created
  // new.csv at its target, and nothing else appeared in data.
  EXPECT_EQ(names(path("data")), (std::vector<std::string>{"new.csv", "real.csv"}));
}

TEST_F(WholeFileTest, ALoopOfLinksIsAnError)
{
  fs::create_symlink("b", path("a"));
  fs::create_symlink("a", path("b"));
  // a and b point at each other, so following them never ends; neither link is replaced.
  EXPECT_EQ(writeWholeFile(path("a"), "x", SpecialFiles::WriteDirectly), ELOOP);
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
}

// A device or a FIFO is written in place or refused, as the caller says; a folder never.
TEST_F(WholeFileTest, SpecialFilesFollowTheRule)
{
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0644), 0);
  fs::create_directory(path("folder"));
  EXPECT_EQ(writeWholeFile(path("fifo"), "x", SpecialFiles::Refuse), kNotARegularFile);
  for (const SpecialFiles rule : {SpecialFiles::Refuse, SpecialFiles::WriteDirectly})
    EXPECT_EQ(writeWholeFile(path("folder"), "x", rule), EISDIR);
  // With a reader waiting, the FIFO gets the bytes.
  const int reader = ::open(path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(writeWholeFile(path("fifo"), "through", SpecialFiles::WriteDirectly), 0);
  char got[16] = {};
  // Seven bytes, the length of "through", and nothing more.
  EXPECT_EQ(::read(reader, got, sizeof got), 7);
  EXPECT_EQ(std::string(got), "through");
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(path("fifo")));
  EXPECT_TRUE(fs::is_empty(path("folder")));

  if (!test::makeDevice(path("null"), test::Device::Null) ||
      !test::makeDevice(path("full"), test::Device::Full))
    GTEST_SKIP() << "no device nodes of our own";
  fs::create_symlink("null", path("null-link"));
  for (const char* name : {"null", "full", "null-link"})
    EXPECT_EQ(writeWholeFile(path(name), "x", SpecialFiles::Refuse), kNotARegularFile) << name;
  // Through the link the byte reaches the null node, which takes it; the full node refuses the
  // write with ENOSPC.
  EXPECT_EQ(writeWholeFile(path("null-link"), "x", SpecialFiles::WriteDirectly), 0);
  EXPECT_EQ(writeWholeFile(path("full"), "x", SpecialFiles::WriteDirectly), ENOSPC);
  for (const char* name : {"null", "full", "null-link"})
    EXPECT_TRUE(fs::is_character_file(path(name))) << name;
  // The same names, the nodes still of their kind: no special file was replaced by a regular one.
  EXPECT_EQ(names(), (std::vector<std::string>{"fifo", "folder", "full", "null", "null-link"}));
}

// Past `ulimit -f`, with SIGXFSZ ignored as both programs do (else the process would end
// here): the write fails with EFBIG and leaves the old file.
TEST_F(WholeFileTest, PastTheFileSizeLimitTheOldFileStays)
{
  put(path("old.csv"), "old");
  ignoreFileSizeSignal();
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // A soft limit of 1000 bytes, under the 5000 written; the hard limit is kept, so the old soft
  // limit can be set back.
  const rlimit limited{1000, before.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const int error = writeWholeFile(path("old.csv"), std::string(5000, 'n'), SpecialFiles::Refuse);
  ::setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(errorText(error), "File too large");
  EXPECT_EQ(contents(path("old.csv")), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"old.csv"});
}

// A real full disk: every write that does not fit is told, and the old file stays whole.
TEST_F(WholeFileTest, OnAFullDiskTheOldFileStays)
{
  fs::create_directory(path("disk"));
  // A 64 KiB disk; where it cannot be mounted the test skips rather than fails.
  const test::SmallDisk disk(path("disk"), std::size_t{64} * 1024);
  if (!disk.mounted())
    GTEST_SKIP() << "no tmpfs of our own: " << disk.reason();
  const std::string old(10000, 'o');
  put(path("disk/old.csv"), old);
  ASSERT_TRUE(disk.fillUp("filler"));
  // From a single byte to 200000, every size must fail its commit with ENOSPC.
  for (const std::size_t size : {std::size_t{1}, std::size_t{5000}, std::size_t{200000}}) {
    WholeFile file(path("disk/old.csv"), SpecialFiles::Refuse);
    ASSERT_TRUE(file.isOpen()) << errorText(file.error());
    // 100-byte pieces, the last one shorter: 5000 takes fifty pieces, 1 a single byte.
    for (std::size_t n = 0; n < size; n += 100)
      file.write(std::string(std::min<std::size_t>(100, size - n), 'n'));
    EXPECT_FALSE(file.commit()) << size;
    EXPECT_EQ(file.error(), ENOSPC) << size;
  }
  EXPECT_EQ(contents(path("disk/old.csv")), old);
  // Only the filler beside old.csv: no failed attempt left a partial file.
  EXPECT_EQ(names(path("disk")), (std::vector<std::string>{"filler", "old.csv"}));
}

} // namespace
} // namespace spherion::filewrite
