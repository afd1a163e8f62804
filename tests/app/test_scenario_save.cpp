/*
 * Saves scenarios with the Save shortcut and checks what lands on disk. The tests cover a round
 * trip through scenario::readScenarioFile, sphere positions after a run, a cancelled dialog,
 * places where no file can be made, and a write cut short by a file-size limit. Expectations are
 * built as scenario::Scenario values and compared whole with what the reader returns, so every
 * field is checked at once. A failure must produce one error box naming the path and leave the
 * folder's entries unchanged.
 */
#include "scenario_fixture.h"

#include "scenario_file.h"

#include <QFileInfo>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace spherion::testing {
namespace {

using ScenarioSaveTest = ScenarioTest;

QByteArray contentsOf(const QString& file)
{
  QFile f(file);
  // An unreadable file gives a marker instead of empty bytes, so a comparison with expected
  // contents fails visibly.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

TEST_F(ScenarioSaveTest, WhatIsSavedOpensAgainAsItWas)
{
  press(QKeySequence::Open, exampleScenario(QStringLiteral("glancing-blow.spherion.json")));
  // A's mass, speed and first direction entry are texts the input check would reject. They must
  // still be saved exactly as typed.
  typeSphere("A", QStringLiteral(" 2.5e1"), QStringLiteral("abc"),
             {QStringLiteral(""), QStringLiteral("-1"), QStringLiteral("0.1")});
  clickCheckBox();
  const ShownScenario saved = shown();
  const QString file = path(QStringLiteral("run.spherion.json"));

  press(QKeySequence::Save, file);

  EXPECT_TRUE(fakes.messages.boxes.empty());
  // The first dialog is the example's Open and the second is the Save.
  ASSERT_EQ(fakes.files.asked.size(), 2u);
  EXPECT_TRUE(fakes.files.asked[1].save);
  EXPECT_EQ(fakes.files.asked[1].parent, config());
  const scenario::ReadResult read = scenario::readScenarioFile(file.toStdString());
  ASSERT_TRUE(read.ok()) << read.message;
  // The values not typed here are those the glancing-blow example put into the window, such as B's
  // position at y 12.
  scenario::Scenario expected;
  expected.massA = " 2.5e1";
  expected.speedA = "abc";
  expected.dirA = {"", "-1", "0.1"};
  expected.speedB = "0";
  expected.dirB = {"1", "0", "0"};
  expected.posA = scenario::Centre{-100, 0, 0};
  expected.posB = scenario::Centre{50, 12, 0};
  expected.collisionSituation = true;
  // The example's note goes with its fields into the new file.
  expected.description =
      scenario::readScenarioFile(
          exampleScenario(QStringLiteral("glancing-blow.spherion.json")).toStdString())
          .scenario.description;
  EXPECT_FALSE(expected.description.empty());
  EXPECT_EQ(read.scenario, expected);
  // After the save, the window title carries the saved file's name.
  EXPECT_EQ(config()->windowTitle(), QStringLiteral("Spherion Configuration – run.spherion.json"));

  // Everything changed, then the saved file opened again.
  press(QKeySequence::Open, exampleScenario(QStringLiteral("step-limit.spherion.json")));
  type(QStringLiteral("txtMB"), QStringLiteral("other"));
  // This makes sure the window differs before the reopen, so equality afterwards proves the file
  // restored everything.
  ASSERT_NE(shown(), saved);
  press(QKeySequence::Open, file);
  EXPECT_EQ(shown(), saved);
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

TEST_F(ScenarioSaveTest, TheSpheresAreSavedWhereTheNextRunStarts)
{
  click(QStringLiteral("cmdStart"));
  // Five ticks move the spheres away from their start-up places.
  for (int n = 0; n < 5; ++n)
    ASSERT_TRUE(tick());
  endRun();
  // A's position is read after endRun, which is where the next run would start.
  const PixelPoint posA = app->state().a().position;
  const QString file = path(QStringLiteral("moved.json"));
  press(QKeySequence::Save, file);

  const scenario::ReadResult read = scenario::readScenarioFile(file.toStdString());
  ASSERT_TRUE(read.ok()) << read.message;
  ASSERT_TRUE(read.scenario.posA.has_value());
  EXPECT_EQ(*read.scenario.posA, (scenario::Centre{posA.x, posA.y, posA.z}));
  // A's field shows the direction the run left it with, and that is what was saved.
  EXPECT_EQ(QString::fromStdString(read.scenario.dirA[0]),
            field(QStringLiteral("txtDA(0)"))->text());
}

TEST_F(ScenarioSaveTest, ACancelledDialogWritesNothing)
{
  // No answer is queued, so the dialog comes back without a file, like a cancel.
  press(QKeySequence::Save);
  ASSERT_EQ(fakes.files.asked.size(), 1u);
  EXPECT_TRUE(entries().isEmpty());
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

// A place where no file can be made: one message naming the file, and no file, whole or in
// part, left behind.
struct Unwritable {
  const char* label;
  QString (*prepare)(const QDir& folder); // returns the path to save to
};

void PrintTo(const Unwritable& c, std::ostream* os)
{
  *os << c.label;
}

class FailedSaveTest : public ScenarioTest, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(FailedSaveTest, TellsAndLeavesNoFile)
{
  // prepare runs inside the test body, in the fixture's temporary folder.
  const QString file = GetParam().prepare(QDir(dir.path()));
  const QStringList before = entries();
  press(QKeySequence::Save, file);

  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_TRUE(fakes.messages.boxes[0].error);
  EXPECT_TRUE(fakes.messages.boxes[0].text.contains(file))
      << fakes.messages.boxes[0].text.toStdString();
  EXPECT_EQ(entries(), before);
  // Nothing exists at the path afterwards, not even a partly written file.
  EXPECT_FALSE(QFileInfo(file).isFile());
}

const Unwritable kUnwritable[] = {
    {"MissingFolder", [](const QDir& d) { return d.filePath(QStringLiteral("no/run.json")); }},
    {"FolderIsAFile",
     [](const QDir& d) {
       // A plain file is made here and then used as if it were a folder.
       QFile plain(d.filePath(QStringLiteral("plain")));
       // EXPECT is used rather than ASSERT, because ASSERT only works in functions returning void.
       EXPECT_TRUE(plain.open(QIODevice::WriteOnly));
       return plain.fileName() + QStringLiteral("/run.json");
     }},
    // Nobody, not even the superuser, makes files there.
    {"ReadOnlyFolder", [](const QDir&) { return QStringLiteral("/proc/run.spherion.json"); }},
    // Written through a renamed file, a pipe would become a plain file.
    {"Pipe",
     [](const QDir& d) {
       const QString fifo = d.filePath(QStringLiteral("pipe"));
       // 0600 gives the owner read and write access to the named pipe.
       EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
       return fifo;
     }},
};

INSTANTIATE_TEST_SUITE_P(Places, FailedSaveTest, ::testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.label); });

// The disk fills up while the file is written: the file that was there stays as it was.
TEST_F(ScenarioSaveTest, AWriteCutShortLeavesTheOldFileWhole)
{
  const QByteArray old = "{\"formatVersion\": 1}\n";
  const QString file = write(QStringLiteral("old.json"), old);
  const QStringList before = entries();

  // The current limits are saved so they can be restored right after the save.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // A 16-byte file-size cap is set only after old.json was written, so it cuts the save short.
  small.rlim_cur = 16;
  // With SIGXFSZ ignored, exceeding the limit makes the write fail with an error instead of ending
  // the test process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  press(QKeySequence::Save, file);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_TRUE(fakes.messages.boxes[0].text.contains(file));
  // "too large" is the system's text for the file-size error.
  EXPECT_TRUE(fakes.messages.boxes[0].text.contains(QLatin1String("too large")))
      << fakes.messages.boxes[0].text.toStdString();
  // The old contents are untouched, and no leftover file appears among the entries.
  EXPECT_EQ(contentsOf(file), old);
  EXPECT_EQ(entries(), before);
}

} // namespace
} // namespace spherion::testing
