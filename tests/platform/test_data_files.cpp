/*
 * Checks where findDataFile looks for a named file and what it returns, and the order of the
 * folders that dataFolders lists. Each fixture test moves the process into a fresh temporary
 * directory and uses a new file name, so a file written there can be told apart from one written
 * beside the test program. TearDown removes the file beside the program and restores the working
 * directory, and it runs even when an assertion stops a test early.
 */
#include "data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace spherion {
namespace {

bool writeFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write("x\n") == 2;
}

// Runs each test from an empty scratch directory, with a file name no other test uses, and
// removes what it put beside the test program.
class DataFilesTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(scratch.isValid());
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(scratch.path()));
    // A random 128-bit id keeps the name from meeting a file that another test or run left beside
    // the program.
    name = QStringLiteral("data-%1.txt").arg(QUuid::createUuid().toString(QUuid::Id128));
    besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(name);
  }
  void TearDown() override
  {
    QFile::remove(besideProgram);
    QDir::setCurrent(previous);
  }

  QTemporaryDir scratch;
  QString previous, name, besideProgram;
};

TEST_F(DataFilesTest, TheCurrentDirectoryComesFirstAndKeepsTheBareName)
{
  ASSERT_TRUE(writeFile(scratch.filePath(name)));
  ASSERT_TRUE(writeFile(besideProgram));
  // Both copies exist here, and the bare name comes back unchanged, so the current directory is
  // searched first.
  EXPECT_EQ(findDataFile(name), name);
}

TEST_F(DataFilesTest, OtherwiseTheFileBesideTheProgramIsFoundByItsFullPath)
{
  ASSERT_TRUE(writeFile(besideProgram));
  const QString found = findDataFile(name);
  EXPECT_TRUE(QFileInfo(found).isAbsolute());
  EXPECT_EQ(QFileInfo(found).canonicalFilePath(), QFileInfo(besideProgram).canonicalFilePath());
}

TEST_F(DataFilesTest, AFileThatIsNowhereGivesNothing)
{
  EXPECT_TRUE(findDataFile(name).isEmpty());
  // An empty name also finds nothing, even though the current directory exists.
  EXPECT_TRUE(findDataFile(QString()).isEmpty());
  // A folder of that name is not the file.
  ASSERT_TRUE(QDir(scratch.path()).mkdir(name));
  EXPECT_TRUE(findDataFile(name).isEmpty());
}

TEST(DataFolders, BesideTheProgramThenTheInstalledDataFolder)
{
  const QStringList folders = dataFolders();
  ASSERT_GE(folders.size(), 2);
  const QDir programDir(QCoreApplication::applicationDirPath());
  EXPECT_EQ(folders[0], programDir.path());
  EXPECT_TRUE(folders[1].endsWith(QStringLiteral("/spherion"))) << folders[1].toStdString();
  QStringList unique = folders;
  // removeDuplicates returns how many entries it dropped, so zero means that no folder is listed
  // twice.
  EXPECT_EQ(unique.removeDuplicates(), 0);
}

} // namespace
} // namespace spherion
