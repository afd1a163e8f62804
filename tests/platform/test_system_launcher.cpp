#include "desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUuid>
#include <gtest/gtest.h>

#include <optional>

namespace spherion {
namespace {

// The program falls back to the desktop's default viewer, or stays silent for the version
// check, exactly when starting a program fails; a missing program must report failure.
TEST(SystemLauncher, AMissingProgramReportsThatItDidNotStart)
{
  SystemLauncher launcher;
  const QString missing =
      QStringLiteral("spherion-missing-%1.exe").arg(QUuid::createUuid().toString(QUuid::Id128));
  EXPECT_FALSE(launcher.startDetached(missing, {QStringLiteral("argument")}, WindowMode::Normal));
  EXPECT_FALSE(launcher.startDetached(missing, {}, WindowMode::Minimised));
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

// A desktop opener of our own on PATH: it writes down what it was given, says `says` on
// standard error and exits with `status`, as xdg-open does when no application takes the
// address.
class XdgOpenTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(dir.isValid());
    savedPath = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("PATH", savedPath); }

  void writeOpener(int status, const char* says)
  {
    QFile script(dir.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\necho '%2' >&2\nexit %3\n")
                     .arg(dir.filePath(QStringLiteral("given")), QLatin1String(says))
                     .arg(status)
                     .toLocal8Bit());
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }

  QString given() const
  {
    QFile file(dir.filePath(QStringLiteral("given")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
  }

  // Opens `url` and lets the opener finish; the reason of a failure, if one was reported.
  std::optional<QString> open(const QString& url)
  {
    std::optional<QString> failure;
    EXPECT_TRUE(launcher.openUrl(url, [&failure](const QString& reason) { failure = reason; }));
    EXPECT_TRUE(QTest::qWaitFor([this] { return launcher.pendingOpens() == 0; }));
    // The report travels through the event loop.
    QCoreApplication::processEvents();
    return failure;
  }

  QTemporaryDir dir;
  QByteArray savedPath;
  SystemLauncher launcher;
};

TEST_F(XdgOpenTest, AnOpenerThatFailsLaterIsReportedWithWhatItSaid)
{
  writeOpener(3, "xdg-open: no method available for opening it");
  const QString url = QStringLiteral("https://spherion.example.org/3collisn.pdf");
  const std::optional<QString> failure = open(url);
  ASSERT_TRUE(failure.has_value()) << "the failure went unreported";
  EXPECT_EQ(*failure, "xdg-open: no method available for opening it");
  EXPECT_EQ(given(), url);
}

TEST_F(XdgOpenTest, AnOpenerThatSucceedsReportsNothingAndGetsTheFilesPath)
{
  writeOpener(0, "");
  const QString path = dir.filePath(QStringLiteral("ヘルプ spherion.txt"));
  EXPECT_FALSE(open(path).has_value());
  EXPECT_EQ(given(), path);
}

// The document is opened by a file address built from its path; the desktop must get that
// very file, even where the path holds characters that are special in addresses.
TEST_F(XdgOpenTest, AFileAddressReachesTheOpenerAsTheSameFile)
{
  writeOpener(0, "");
  const QString path = dir.filePath(QStringLiteral("a b/50%#1/3collisn.pdf"));
  EXPECT_FALSE(open(QUrl::fromLocalFile(path).toString()).has_value());
  const QString given = this->given();
  const QUrl asUrl(given);
  EXPECT_EQ((asUrl.isLocalFile() ? asUrl.toLocalFile() : given).toStdString(), path.toStdString());
}

#endif

} // namespace
} // namespace spherion
