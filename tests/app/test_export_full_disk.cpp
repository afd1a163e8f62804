// The exports on a file system that cannot take them: a full disk and a file-size limit,
// each real. The files the user had stay as they were, and the failure is told.
#include "graphs_fixture.h"
#include "run_csv.h"
#include "small_disk.h"
#include "whole_file.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace spherion::testing {
namespace {

class ExportFullDiskTest : public GraphsTest {
protected:
  void SetUp() override
  {
    GraphsTest::SetUp();
    typeHeadOn();
    click("cmdStart");
    ASSERT_TRUE(tick());
  }
  void TearDown() override
  {
    endRun();
    GraphsTest::TearDown();
  }

  static QByteArray contents(const QString& file)
  {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
  }

  // Save picture and Export run onto old files in `folder`; each must fail, telling `reason`,
  // the run's export naming `failing`.
  void exportOntoOldFiles(const QString& folder, const QString& reason, const QString& failing)
  {
    const QStringList old = {QStringLiteral("old2.png"), QStringLiteral("old-trajectory.csv"),
                             QStringLiteral("old-events.csv")};
    fakes.files.answers << folder + QStringLiteral("/old2.png");
    EXPECT_FALSE(tools().savePicture(trace(), trace()->picTrace()->image()));
    fakes.files.answers << folder + QStringLiteral("/old.csv");
    fakes.messages.answers << true << true; // replace both
    EXPECT_FALSE(tools().exportRun(trace()));

    ASSERT_EQ(fakes.messages.boxes.size(), 2u);
    for (const auto& box : fakes.messages.boxes) {
      EXPECT_TRUE(box.error);
      EXPECT_TRUE(box.text.contains(QStringLiteral(": ") + reason)) << box.text.toStdString();
    }
    EXPECT_TRUE(fakes.messages.boxes[0].text.contains(QStringLiteral("old2.png")));
    EXPECT_TRUE(fakes.messages.boxes[1].text.contains(failing));
    for (const QString& name : old)
      EXPECT_EQ(contents(folder + QLatin1Char('/') + name), "old " + name.toUtf8());
  }

  QStringList putOldFiles(const QString& folder)
  {
    QStringList names;
    for (const char* name : {"old2.png", "old-trajectory.csv", "old-events.csv"}) {
      QFile file(folder + QLatin1Char('/') + QLatin1String(name));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(QByteArray("old ") + name);
      names << QLatin1String(name);
    }
    return names;
  }
};

TEST_F(ExportFullDiskTest, OnAFull64KiBDiskTheOldFilesStayAndTheUserIsTold)
{
  const QString folder = path(QStringLiteral("disk"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const test::SmallDisk disk(QFile::encodeName(folder).toStdString(), std::size_t{64} * 1024);
  if (!disk.mounted())
    GTEST_SKIP() << "no tmpfs of our own: " << disk.reason();
  QStringList left = putOldFiles(folder);
  ASSERT_TRUE(disk.fillUp("filler"));

  exportOntoOldFiles(folder, QString::fromLocal8Bit(std::strerror(ENOSPC)),
                     QStringLiteral("old-trajectory.csv"));
  left << QStringLiteral("filler");
  left.sort();
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), left);
}

// With SIGXFSZ ignored, as the program's main does, a picture past `ulimit -f` is a failed
// write like any other: told as "File too large", and nothing left.
TEST_F(ExportFullDiskTest, PastTheFileSizeLimitTheOldFilesStayAndTheUserIsTold)
{
  const QString folder = dir.path();
  QStringList left = putOldFiles(folder);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  trace()->picTrace()->image().save(&buffer, "PNG");
  constexpr rlim_t kLimit = 256;
  ASSERT_GT(static_cast<rlim_t>(png.size()), kLimit);
  ASSERT_GT(eventCsvColumns().size(), kLimit);

  filewrite::ignoreFileSizeSignal();
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  const rlimit limited{kLimit, before.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  // The run's trajectory is short yet; its events' header alone is past the limit.
  exportOntoOldFiles(folder, QString::fromLocal8Bit(std::strerror(EFBIG)),
                     QStringLiteral("old-events.csv"));
  ::setrlimit(RLIMIT_FSIZE, &before);

  left.sort();
  EXPECT_EQ(entries(), left);
}

// The built program, under a file-size limit and SIGXFSZ at its default as `ulimit -f`
// leaves them, writing past the limit (its help, into a file): it is not ended by the signal.
TEST(ProgramFileSizeLimit, TheSignalDoesNotEndTheProgram)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.setStandardOutputFile(folder.filePath(QStringLiteral("help.txt")));
  program.setChildProcessModifier([] {
    // Between fork and exec: async-signal-safe calls only.
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  program.start(QStringLiteral(SPHERION_PROGRAM), {QStringLiteral("--help")});
  ASSERT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by a signal";
  EXPECT_EQ(QFileInfo(folder.filePath(QStringLiteral("help.txt"))).size(), 16);
}

} // namespace
} // namespace spherion::testing
