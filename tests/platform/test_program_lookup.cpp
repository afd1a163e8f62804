#include "program_lookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

namespace spherion {
namespace {

// Folders of a scratch tree: the program's own, two on the search path, and the current
// folder, each holding the tool or not.
enum Folder { Own, PathFirst, PathSecond, Current, None };

struct LookupCase {
  const char* name;
  std::vector<Folder> holding;
  bool relativePathEntries; // ".", "" and "sub" on the search path as well
  Folder found;
};

void PrintTo(const LookupCase& c, std::ostream* os)
{
  *os << c.name;
}

const LookupCase kLookupCases[] = {
    {"BesideTheProgram", {Own}, false, Own},
    {"BesideTheProgramBeforeThePath", {Own, PathFirst, Current}, true, Own},
    {"OnThePathInItsOrder", {PathSecond, PathFirst}, false, PathFirst},
    {"OnlyTheSecondPathFolder", {PathSecond}, false, PathSecond},
    {"NeverTheCurrentFolder", {Current}, true, None},
    {"TheCurrentFolderDoesNotComeBeforeThePath", {Current, PathSecond}, true, PathSecond},
    {"Nowhere", {}, false, None},
};

class ProgramLookup : public ::testing::TestWithParam<LookupCase> {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(root.isValid());
    for (const char* name : {"own", "path1", "path2", "current", "current/sub"})
      ASSERT_TRUE(QDir(root.path()).mkpath(QLatin1String(name)));
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder(Current)));
  }
  void TearDown() override { QDir::setCurrent(previous); }

  QString folder(Folder f) const
  {
    static const char* const names[] = {"own", "path1", "path2", "current"};
    return f == None ? QString() : root.filePath(QLatin1String(names[f]));
  }

  // In the current folder the tool also goes into the folder below it, which a relative
  // entry of the search path names.
  void putTool(Folder f)
  {
    QStringList paths{QDir(folder(f)).filePath(QStringLiteral("revscan.exe"))};
    if (f == Current)
      paths << QDir(folder(f)).filePath(QStringLiteral("sub/revscan.exe"));
    for (const QString& path : paths) {
      QFile tool(path);
      ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
      tool.write("#!/bin/sh\n");
      tool.close();
      ASSERT_TRUE(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
  }

  QTemporaryDir root;
  QString previous;
};

TEST_P(ProgramLookup, FindsTheToolOnlyWhereItIsTrusted)
{
  const LookupCase& c = GetParam();
  for (Folder f : c.holding)
    putTool(f);
  QStringList searchPath;
  if (c.relativePathEntries)
    searchPath << QStringLiteral(".") << QString() << QStringLiteral("sub");
  searchPath << folder(PathFirst) << folder(PathSecond);

  const QString found = findProgram(QStringLiteral("revscan.exe"), folder(Own), searchPath);
  const QString expected =
      c.found == None ? QString() : QDir(folder(c.found)).filePath(QStringLiteral("revscan.exe"));
  EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramLookup, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace spherion
