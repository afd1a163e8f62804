/*
 * Checks that a run's exports, meaning its trajectory and events CSV files, pictures of the trace
 * and collision surfaces, the plots and the graph data, are written as expected, and that
 * failures, refusals and replace questions leave the folder as it was. Each test types the head-on
 * set-up, runs it, and queues the name the fake file dialog will return before triggering an
 * export. It then reads back the files in the test's folder and the error boxes and questions the
 * fakes recorded. A run export chosen as "run.csv" writes "run-trajectory.csv" and
 * "run-events.csv".
 */
#include "graphs_fixture.h"

#include "batch_tool.h"
#include "run_csv.h"
#include "small_disk.h"

#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QSettings>

#include <sys/stat.h>

namespace spherion::testing {
namespace {

class RunExportsTest : public GraphsTest {
protected:
  // A failed open is recorded as a test failure but still returns, with empty contents, so the
  // comparison that follows fails as well rather than stopping the test.
  static QByteArray contents(const QString& path)
  {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
  }

  // The last file dialog's caption, and the message boxes shown so far.
  QString lastCaption() const
  {
    // Gives an empty caption when no dialog has been asked yet, so back() is never called on an
    // empty list.
    return fakes.files.asked.empty() ? QString() : fakes.files.asked.back().question.caption;
  }
  std::size_t boxes() const { return fakes.messages.boxes.size(); }
};

TEST_F(RunExportsTest, ARunExportsAsTheBatchToolWritesIt)
{
  typeHeadOn();
  click("cmdSimulation");
  ASSERT_NE(app->statusWindow(), nullptr);
  QTest::mouseClick(app->statusWindow()->closeButton(), Qt::LeftButton);
  // The batch run is over and its preview undone; its records stay for export.
  click("cmdStart");
  ASSERT_TRUE(tick());
  endRun();

  // This second batch run supplies the records that exportRun writes.
  click("cmdSimulation");
  fakes.files.answers << path(QStringLiteral("run.csv"));
  ASSERT_TRUE(tools().exportRun(config()));
  EXPECT_EQ(boxes(), 0u);

  const QString trajectory = path(QStringLiteral("tool-trajectory.csv"));
  const QString events = path(QStringLiteral("tool-events.csv"));
  // The tool gets masses 3 and 1, speeds 40 and 20 along -y and +y, and the start positions the
  // app saved, so its files can be compared byte for byte with the window's.
  const BatchToolResult tool = runBatchTool(
      {QStringLiteral("--mass-a=3"), QStringLiteral("--mass-b=1"), QStringLiteral("--speed-a=40"),
       QStringLiteral("--speed-b=20"), QStringLiteral("--dir-a=0,-1,0"),
       QStringLiteral("--dir-b=0,1,0"),
       QStringLiteral("--pos-a=%1,%2,%3")
           .arg(app->state().saved.spheres[0].position.x)
           .arg(app->state().saved.spheres[0].position.y)
           .arg(app->state().saved.spheres[0].position.z),
       QStringLiteral("--pos-b=%1,%2,%3")
           .arg(app->state().saved.spheres[1].position.x)
           .arg(app->state().saved.spheres[1].position.y)
           .arg(app->state().saved.spheres[1].position.z),
       QStringLiteral("--trajectory=") + trajectory, QStringLiteral("--events=") + events});
  ASSERT_EQ(tool.failure, "");

  const QByteArray ours = contents(path(QStringLiteral("run-trajectory.csv")));
  EXPECT_TRUE(ours.startsWith(QByteArray(kTrajectoryHeader.data(), kTrajectoryHeader.size())));
  // One header line plus one line per step of the run.
  EXPECT_EQ(ours.count('\n'), 1 + app->state().stepCount);
  EXPECT_EQ(ours, contents(trajectory));
  const QByteArray ourEvents = contents(path(QStringLiteral("run-events.csv")));
  EXPECT_TRUE(ourEvents.contains("\ncollision,"));
  EXPECT_EQ(ourEvents, contents(events));
  QTest::mouseClick(app->statusWindow()->closeButton(), Qt::LeftButton);
}

TEST_F(RunExportsTest, AnAnimatedRunsTrajectoryHasARowPerStep)
{
  typeHeadOn();
  click("cmdStart");
  for (int n = 0; n < 15; ++n)
    ASSERT_TRUE(tick());
  fakes.files.answers << path(QStringLiteral("anim"));
  actionNamed(trace()->picTrace(), QStringLiteral("Export run…"))->trigger();
  EXPECT_EQ(lastCaption(), "Export run (trajectory and events)");
  EXPECT_EQ(fakes.files.asked.back().parent, trace());

  const QList<QByteArray> rows = contents(path(QStringLiteral("anim-trajectory.csv"))).split('\n');
  ASSERT_EQ(rows.size(), 1 + 15 + 1); // header, steps, the empty text after the last line end
  EXPECT_EQ(rows[0] + '\n', QByteArray(kTrajectoryHeader.data(), kTrajectoryHeader.size()));
  // Step rows are numbered from 1, so the fifteenth tick's row starts with "15,".
  EXPECT_TRUE(rows[1].startsWith("1,"));
  EXPECT_TRUE(rows[15].startsWith("15,"));
  const QByteArray events = contents(path(QStringLiteral("anim-events.csv")));
  // The events file must be exactly what eventCsv makes of the run's log.
  EXPECT_EQ(events, QByteArray::fromStdString(eventCsv(log())));
  EXPECT_TRUE(events.startsWith(QByteArray::fromStdString(std::string(eventCsvColumns()))));
  endRun();
}

TEST_F(RunExportsTest, PicturesOfBothSurfacesAndThePlotsAreSavedAsPng)
{
  typeHeadOn();
  clickCheckBox();
  click("cmdStart");
  ASSERT_TRUE(tick());

  // Ctrl+S on the trace window saves its picture, not a scenario.
  activate(trace());
  fakes.files.answers << path(QStringLiteral("trace.png"));
  QTest::keySequence(trace()->picTrace(), QKeySequence::Save);
  EXPECT_EQ(lastCaption(), "Save picture");
  QImage saved(path(QStringLiteral("trace.png")));
  // The saved picture must have the surface's size and match it at its centre pixel, so its
  // content is checked as well as its dimensions.
  EXPECT_EQ(saved.size(), trace()->picTrace()->image().size());
  EXPECT_EQ(saved.pixelColor(saved.width() / 2, saved.height() / 2),
            trace()->picTrace()->image().pixelColor(saved.width() / 2, saved.height() / 2));

  // The collision view's surface, from its menu and by Ctrl+S.
  ASSERT_GT(tickUntil([&] { return drawShown(); }, 20), 0);
  fakes.files.answers << path(QStringLiteral("draw.png"));
  actionNamed(draw()->picDraw(), QStringLiteral("Save picture…"))->trigger();
  EXPECT_EQ(QImage(path(QStringLiteral("draw.png"))).size(),
            draw()->picDraw()->canvas().image().size());
  fakes.files.answers << path(QStringLiteral("draw2.png"));
  activate(draw());
  QTest::keySequence(draw()->picDraw(), QKeySequence::Save);
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("draw2.png"))));
  EXPECT_EQ(fakes.files.asked.back().parent, draw());
  draw()->closeView();

  // The graphs window: its plots and its data; the dialog starts where the last file went.
  pressGraphs(trace()->picTrace());
  activate(graphs());
  fakes.files.answers << path(QStringLiteral("plots.png"));
  QTest::keySequence(graphs(), QKeySequence::Save);
  // The dialog starts in the test's folder, where draw2.png was just saved.
  EXPECT_EQ(fakes.files.asked.back().question.start, dir.path());
  EXPECT_FALSE(QImage(path(QStringLiteral("plots.png"))).isNull());
  fakes.files.answers << path(QStringLiteral("data.csv"));
  graphs()->exportDataAction()->trigger();
  const QList<QByteArray> rows = contents(path(QStringLiteral("data.csv"))).split('\n');
  EXPECT_EQ(rows[0], "time,speed_a,speed_b,energy,momentum_x,momentum_y,momentum_z,collisions,"
                     "wall_rebounds");
  // One row per history sample, plus the header and the empty text after the last line end.
  EXPECT_EQ(rows.size(), 1 + tools().history().samples().size() + 1);
  // First sample at time 0: energy is 1/2·3·40² + 1/2·1·20² = 2400 + 200 = 2600, and y momentum is
  // 3·(−40) + 1·20 = −100, matching the velocities handed to the batch tool in the first test.
  EXPECT_EQ(rows[1], "0,40,20,2600,0,-100,0,0,0");
  EXPECT_EQ(boxes(), 0u);
  // Every export went into the folder; nothing else was left there.
  EXPECT_EQ(entries(),
            QStringList({"data.csv", "draw.png", "draw2.png", "plots.png", "trace.png"}));
  endRun();
}

TEST_F(RunExportsTest, AFailedExportTellsAndLeavesNothing)
{
  typeHeadOn();
  click("cmdStart");
  ASSERT_TRUE(tick());
  // A plain file used as a folder, so any name beneath it cannot be written; its content "x" is
  // checked unchanged at the end.
  const QString blocker = write(QStringLiteral("a-file"), "x");
  // A device of the test's own where it can make one: a fault would replace that, not /dev's.
  const QString device =
      test::makeDevice(QFile::encodeName(path(QStringLiteral("full"))).toStdString(),
                       test::Device::Full)
          ? path(QStringLiteral("full"))
          : QStringLiteral("/dev/full");
  // Each case pairs the name the fake dialog returns with the action that asks for it.
  struct Case {
    QString answer;
    std::function<void()> act;
  };
  const auto exportRun = [&] {
    actionNamed(trace()->picTrace(), QStringLiteral("Export run…"))->trigger();
  };
  const auto savePicture = [&] {
    activate(trace());
    QTest::keySequence(trace()->picTrace(), QKeySequence::Save);
  };
  // The fourth name ends like the device's path but lies under folders that do not exist in the
  // test's folder.
  const std::vector<Case> cases = {
      {blocker + QStringLiteral("/run.csv"), exportRun},     // a folder that is a file
      {path(QStringLiteral("gone/trace.png")), savePicture}, // a folder that does not exist
      {device, savePicture},                                 // a device, never replaced
      {path(QStringLiteral("x")) + QStringLiteral("/dev/full"), exportRun},
  };
  // Each case must add exactly one error box, parented to the trace window, saying the file could
  // not be written.
  for (const Case& c : cases) {
    const std::size_t before = boxes();
    fakes.files.answers << c.answer;
    c.act();
    ASSERT_EQ(boxes(), before + 1) << c.answer.toStdString();
    EXPECT_TRUE(fakes.messages.boxes.back().error);
    EXPECT_EQ(fakes.messages.boxes.back().parent, trace());
    EXPECT_TRUE(fakes.messages.boxes.back().text.contains(QStringLiteral("could not be written")));
  }
  // No case left a file of its own in the folder.
  EXPECT_EQ(entries(), QStringList({"a-file"}));
  EXPECT_EQ(contents(blocker), "x");
  // The device still exists and was not replaced by a regular file.
  EXPECT_FALSE(QFileInfo(device).isFile());
  EXPECT_TRUE(QFileInfo::exists(device));
  endRun();
}

TEST_F(RunExportsTest, ARunWhoseSecondFileCannotBeWrittenLeavesNeitherFile)
{
  typeHeadOn();
  click("cmdStart");
  ASSERT_TRUE(tick());
  // The events file's name is taken by a folder: the trajectory must not stay behind.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("run-events.csv")));
  fakes.files.answers << path(QStringLiteral("run.csv"));
  // One error box is shown, and only the folder remains, so no trajectory file stays behind.
  EXPECT_FALSE(tools().exportRun(trace()));
  EXPECT_EQ(boxes(), 1u);
  EXPECT_EQ(entries(), QStringList({"run-events.csv"}));
  endRun();
}

// A name asks for its format where Qt writes it; any other gets ".png" and PNG data.
TEST_F(RunExportsTest, APictureIsSavedInTheFormatItsNameAsksFor)
{
  typeHeadOn();
  click("cmdStart");
  ASSERT_TRUE(tick());
  struct Case {
    QString typed, written;
    QByteArray magic;
  };
  // Each written file must begin with the signature of the format its name asks for.
  const QByteArray png("\x89PNG"), jpeg("\xff\xd8\xff"), bmp("BM");
  const std::vector<Case> cases = {
      {QStringLiteral("a.jpg"), QStringLiteral("a.jpg"), jpeg},
      {QStringLiteral("b.JPEG"), QStringLiteral("b.JPEG"), jpeg},
      {QStringLiteral("c.bmp"), QStringLiteral("c.bmp"), bmp},
      {QStringLiteral("d.png"), QStringLiteral("d.png"), png},
      {QStringLiteral("e.tiff"), QStringLiteral("e.tiff.png"), png},
      {QStringLiteral("f"), QStringLiteral("f.png"), png},
  };
  for (const Case& c : cases) {
    fakes.files.answers << path(c.typed);
    // The fake dialog supplies the name; true means the picture was written.
    ASSERT_TRUE(tools().savePicture(trace(), trace()->picTrace()->image()))
        << c.typed.toStdString();
    EXPECT_TRUE(contents(path(c.written)).startsWith(c.magic)) << c.written.toStdString();
    EXPECT_EQ(QImage(path(c.written)).size(), trace()->picTrace()->image().size());
  }
  EXPECT_EQ(boxes(), 0u);
  EXPECT_EQ(entries(), QStringList({"a.jpg", "b.JPEG", "c.bmp", "d.png", "e.tiff.png", "f.png"}));
  endRun();
}

// The dialog asked about the name typed; every other file that would be replaced is asked
// about before anything is written, and No leaves all as it was.
TEST_F(RunExportsTest, AFileReplacedUnderAnotherNameIsAskedAboutFirst)
{
  typeHeadOn();
  click("cmdStart");
  ASSERT_TRUE(tick());
  // Files that the exports would replace under names derived from the one chosen.
  write(QStringLiteral("run-events.csv"), "old events");
  write(QStringLiteral("pic.tiff.png"), "old picture");

  fakes.files.answers << path(QStringLiteral("run.csv"));
  // The one question concerns run-events.csv, the only derived file that exists; No ends the
  // export before either file is written.
  EXPECT_FALSE(tools().exportRun(trace())); // No
  ASSERT_EQ(fakes.messages.questions.size(), 1u);
  EXPECT_EQ(fakes.messages.questions[0].parent, trace());
  EXPECT_EQ(fakes.messages.questions[0].title, "Export run (trajectory and events)");
  EXPECT_TRUE(fakes.messages.questions[0].text.startsWith(QStringLiteral("run-events.csv ")))
      << fakes.messages.questions[0].text.toStdString();
  // No trajectory file appeared, so nothing was written before the question.
  EXPECT_EQ(entries(), QStringList({"pic.tiff.png", "run-events.csv"}));

  write(QStringLiteral("run-trajectory.csv"), "old trajectory");
  fakes.files.answers << path(QStringLiteral("run.csv"));
  // Both derived files now exist; the trajectory is asked about first, then the events.
  fakes.messages.answers << true << false; // Yes to the first, No to the second
  EXPECT_FALSE(tools().exportRun(trace()));
  // One question from before plus the two just asked.
  ASSERT_EQ(fakes.messages.questions.size(), 3u);
  EXPECT_TRUE(fakes.messages.questions[1].text.startsWith(QStringLiteral("run-trajectory.csv ")));
  // Yes to the trajectory did not write it early: the later No still left both old files
  // untouched.
  EXPECT_EQ(contents(path(QStringLiteral("run-trajectory.csv"))), "old trajectory");
  EXPECT_EQ(contents(path(QStringLiteral("run-events.csv"))), "old events");

  fakes.files.answers << path(QStringLiteral("run.csv"));
  fakes.messages.answers << true << true;
  // Two Yes answers replace both files and the export succeeds.
  EXPECT_TRUE(tools().exportRun(trace()));
  EXPECT_EQ(contents(path(QStringLiteral("run-events.csv"))),
            QByteArray::fromStdString(eventCsv(log())));

  // "pic.tiff" would be written as "pic.tiff.png", which exists, so the sixth question is about
  // that derived name.
  fakes.files.answers << path(QStringLiteral("pic.tiff"));
  EXPECT_FALSE(tools().savePicture(trace(), trace()->picTrace()->image())); // No
  ASSERT_EQ(fakes.messages.questions.size(), 6u);
  EXPECT_EQ(fakes.messages.questions[5].title, "Save picture");
  EXPECT_EQ(contents(path(QStringLiteral("pic.tiff.png"))), "old picture");
  // Answering No is a refusal, not an error, so no box was shown.
  EXPECT_EQ(boxes(), 0u);
  endRun();
}

// A device or a FIFO chosen is refused as it is, never made the stem of new names.
TEST_F(RunExportsTest, ADeviceNameIsRefusedNotMadeANewFile)
{
  typeHeadOn();
  click("cmdStart");
  ASSERT_TRUE(tick());
  // A FIFO is always made; a null device only where makeDevice can create one.
  const QString fifo = path(QStringLiteral("fifo")), null = path(QStringLiteral("null"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  QStringList special = {fifo};
  if (test::makeDevice(QFile::encodeName(null).toStdString(), test::Device::Null))
    special << null;
  for (const QString& name : special) {
    // Pass 0 tries the run export and pass 1 the picture save, both with the same special name.
    for (int which = 0; which < 2; ++which) {
      const std::size_t before = boxes();
      fakes.files.answers << name;
      EXPECT_FALSE(which == 0 ? tools().exportRun(trace())
                              : tools().savePicture(trace(), trace()->picTrace()->image()));
      ASSERT_EQ(boxes(), before + 1) << name.toStdString();
      EXPECT_TRUE(fakes.messages.boxes.back().error);
      // The message ends with the chosen name itself, showing that it was refused as given rather
      // than used as a stem for new names.
      EXPECT_TRUE(
          fakes.messages.boxes.back().text.endsWith(name + QStringLiteral(": not a regular file")))
          << fakes.messages.boxes.back().text.toStdString();
    }
  }
  // Refusal comes before any replace question.
  EXPECT_TRUE(fakes.messages.questions.empty());
  // System and hidden entries are listed so that FIFOs, devices and any stray file all count; the
  // folder must hold only the special files.
  QStringList names =
      QDir(dir.path())
          .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  for (QString& name : names)
    name.prepend(dir.path() + QLatin1Char('/'));
  names.sort();
  special.sort();
  EXPECT_EQ(names, special);
  endRun();
}

} // namespace
} // namespace spherion::testing
