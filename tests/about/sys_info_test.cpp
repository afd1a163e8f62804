/*
 * Tests startSysInfo, which looks for the system information tool in two places. The first is the
 * PATH value under the MSINFO key, which is started as it stands. The second is the MSINFO folder
 * under Shared Tools Location, with "\MSINFO32.EXE" appended and checked on disk first. Each
 * StartCase sets the registry, the files that exist and whether starts succeed. The test then
 * checks the programs started, that at most one non-error message box appeared with the right
 * parent, title and text, and that every key was closed.
 */
#include "fake_registry.h"
#include "sys_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace spherion::testing {
namespace {

const QByteArray kMsinfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QByteArray kLocation = "SOFTWARE\\Microsoft\\Shared Tools Location";
const QString kFirstPath = QStringLiteral("C:\\Program Files\\Common Files\\MSInfo\\msinfo32.exe");
const QString kFolder = QStringLiteral("C:\\Program Files\\Common Files\\MSInfo");
// The second value's file: the existence check and the start both use this path.
const QString kSecondPath = kFolder + QStringLiteral("\\MSINFO32.EXE");

struct StartCase {
  const char* name;
  std::function<void(FakeRegistry&)> fill;
  std::set<QString> existingFiles;
  bool startSucceeds;
  QStringList expectedStarts;
  bool expectMessage;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const StartCase& c, std::ostream* os)
{
  *os << c.name;
}

// clang-format off
void firstValue(FakeRegistry& r) { r.setString(kMsinfo, "PATH", kFirstPath.toLocal8Bit()); }
// Stored as local 8-bit bytes, the same way the value is read back.
void secondValue(FakeRegistry& r) { r.setString(kLocation, "MSINFO", kFolder.toLocal8Bit()); }

// With startSucceeds false the launcher reports failure, so a start that was tried still leads to
// the message. A dword in the first value is started as its "&h" text.
const StartCase kStartCases[] = {
    // The first value is started as it stands, even though no such file exists.
    {"FirstValueStartedWithoutExistenceTest", firstValue, {}, true, {kFirstPath}, false},
    {"FirstValueFailingToStartShowsTheMessage",
     [](FakeRegistry& r) { firstValue(r); secondValue(r); }, {kSecondPath}, false, {kFirstPath},
     true},
    {"SecondValueWithTheProgramPresent", secondValue, {kSecondPath}, true, {kSecondPath}, false},
    {"SecondValueWithoutTheProgram", secondValue, {}, true, {}, true},
    {"SecondValueFailingToStart", secondValue, {kSecondPath}, false, {kSecondPath}, true},
    {"NeitherValue", [](FakeRegistry& r) { r.addKey(kMsinfo); r.addKey(kLocation); }, {}, true, {},
     true},
    {"FirstValueANumberIsStartedAsItsText",
     [](FakeRegistry& r) { r.setDword(kMsinfo, "PATH", 0x00C0FFEEu); }, {}, false,
     {QStringLiteral("&h00C0FFEE")}, true},
    // An unterminated value ends the lookup at once, although the second value would do.
    {"FirstValueWithoutZeroByte",
     [](FakeRegistry& r) {
       // 1024 bytes with no zero fill the buffer, which is the case that throws. The expected
       // result is no start and the message, even though the second value would be usable.
       r.setValue(kMsinfo, "PATH", {registry::kTypeString, QByteArray(1024, 'C')});
       secondValue(r);
     },
     {kSecondPath}, true, {}, true},
    {"SecondValueWithoutZeroByte",
     [](FakeRegistry& r) {
       // The matching 1024-character file is listed as existing, so the message cannot come from a
       // missing file.
       r.setValue(kLocation, "MSINFO", {registry::kTypeString, QByteArray(1024, 'C')});
     },
     {QString(1024, QLatin1Char('C')) + QStringLiteral("\\MSINFO32.EXE")}, true, {}, true},
    {"FirstValueTooLongFallsBackToTheSecond",
     [](FakeRegistry& r) {
       // 2000 characters plus the zero exceed the buffer, so the first read fails without throwing
       // and the lookup goes on to the second value.
       r.setString(kMsinfo, "PATH", QByteArray(2000, 'C'));
       secondValue(r);
     },
     {kSecondPath}, true, {kSecondPath}, false},
};
// clang-format on

class StartSysInfoCase : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartSysInfoCase, StartsTheToolOrShowsTheOneMessage)
{
  const StartCase& c = GetParam();
  FakeRegistry registry;
  c.fill(registry);
  FakeLauncher launcher;
  // Decides the result of every start the launcher is asked for.
  launcher.everyProgramStarts = c.startSucceeds;
  FakeMessages messages;
  // The lambda below sends existence checks through files, so the paths asked about are logged.
  FakeFiles files{c.existingFiles, {}};
  // A real widget, so the test can check that the message box is given this parent.
  QWidget parent;

  startSysInfo(
      {registry, launcher, messages, [&files](const QString& path) { return files.exists(path); }},
      &parent);

  QStringList started;
  // Every start must have no arguments and a normal window.
  for (const auto& start : launcher.starts) {
    started.push_back(start.program);
    EXPECT_TRUE(start.arguments.isEmpty());
    EXPECT_EQ(start.mode, WindowMode::Normal);
  }
  EXPECT_EQ(started, c.expectedStarts);
  // ASSERT keeps boxes[0] from being read when no box was shown.
  ASSERT_EQ(messages.boxes.size(), c.expectMessage ? 1u : 0u);
  if (c.expectMessage) {
    EXPECT_FALSE(messages.boxes[0].error);
    EXPECT_EQ(messages.boxes[0].parent, &parent);
    EXPECT_EQ(messages.boxes[0].title, QStringLiteral("Spherion"));
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"));
  }
  // Every opened key must be closed, whichever branch ended the lookup.
  EXPECT_EQ(registry.openKeyCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartSysInfoCase, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartSysInfo, FirstValueIsNeverCheckedOnDisk)
{
  FakeRegistry registry;
  firstValue(registry);
  FakeLauncher launcher;
  launcher.everyProgramStarts = true;
  FakeMessages messages;
  FakeFiles files;
  startSysInfo(
      {registry, launcher, messages, [&files](const QString& path) { return files.exists(path); }},
      nullptr);
  // Nothing was asked, so the first value was started without a disk check.
  EXPECT_TRUE(files.asked.isEmpty());
  ASSERT_EQ(launcher.starts.size(), 1u);
}

TEST(StartSysInfo, SecondValueIsCheckedWithTheProgramNameAppended)
{
  FakeRegistry registry;
  secondValue(registry);
  FakeLauncher launcher;
  FakeMessages messages;
  FakeFiles files;
  // The launcher keeps its default, and no file exists, so the second value's check fails and the
  // message is shown.
  startSysInfo(
      {registry, launcher, messages, [&files](const QString& path) { return files.exists(path); }},
      nullptr);
  EXPECT_EQ(files.asked, QStringList{kSecondPath});
  EXPECT_TRUE(launcher.starts.empty());
  EXPECT_EQ(messages.boxes.size(), 1u);
}

#ifndef _WIN32
// Runs only where there is no Windows registry; the message is compared with
// sysInfoUnavailableText() instead of a literal.
TEST(StartSysInfo, SystemRegistryHereHasNoToolSoTheUserIsTold)
{
  const auto registry = systemRegistry();
  FakeLauncher launcher;
  FakeMessages messages;
  startSysInfo({*registry, launcher, messages}, nullptr);
  EXPECT_TRUE(launcher.starts.empty());
  ASSERT_EQ(messages.boxes.size(), 1u);
  EXPECT_EQ(messages.boxes[0].text, sysInfoUnavailableText());
}
#endif

} // namespace
} // namespace spherion::testing
