// The desktop's side of scenario files: the type that the MIME package declares, as the
// system's MIME database builds it, and the desktop entry that opens it.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// This is the type name that both the MIME package and the desktop entry must use.
const QString kType = QStringLiteral("application/x-spherion-scenario");
// The folder holding the MIME package and the desktop entry, taken from the SPHERION_DATA_DIR
// macro.
const QString kDataDir = QStringLiteral(SPHERION_DATA_DIR);

TEST(ScenarioType, TheDatabaseBuiltFromThePackageKnowsScenarioFiles)
{
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
  // The test is skipped rather than failed on systems without the tool.
  if (tool.isEmpty())
    GTEST_SKIP() << "update-mime-database is not installed";
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const QString mime = data.filePath(QStringLiteral("mime"));
  // update-mime-database reads its source XML from the packages subfolder.
  ASSERT_TRUE(QDir().mkpath(mime + QStringLiteral("/packages")));
  ASSERT_TRUE(QFile::copy(kDataDir + QStringLiteral("/org.example.spherion.scenario.xml"),
                          mime + QStringLiteral("/packages/org.example.spherion.scenario.xml")));
  // The database is read from here and the system's, at its first use.
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  // The system folders stay listed so that application/json, which the scenario type inherits, is
  // still known.
  qputenv("XDG_DATA_DIRS", QByteArrayLiteral("/usr/local/share:/usr/share"));
  QProcess update;
  update.start(tool, {mime});
  // The test waits at most 60 seconds for the tool.
  ASSERT_TRUE(update.waitForFinished(60000));
  const QByteArray complaints = update.readAllStandardError();
  ASSERT_EQ(update.exitCode(), 0) << complaints.toStdString();
  // Any warning from the tool fails the test, even when it exits with 0.
  EXPECT_TRUE(complaints.isEmpty()) << complaints.toStdString();

  const QMimeDatabase db;
  const QMimeType scenario =
      db.mimeTypeForFile(QStringLiteral("run.spherion.json"), QMimeDatabase::MatchExtension);
  EXPECT_EQ(scenario.name(), kType);
  EXPECT_TRUE(scenario.inherits(QStringLiteral("application/json")));
  // A plain .json name must stay application/json, so the new type claims only the double
  // extension.
  EXPECT_EQ(db.mimeTypeForFile(QStringLiteral("run.json"), QMimeDatabase::MatchExtension).name(),
            QStringLiteral("application/json"));
}

TEST(ScenarioType, TheDesktopEntryOpensItWithTheFileOnTheCommandLine)
{
  QFile entry(kDataDir + QStringLiteral("/org.example.spherion.desktop"));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
  QStringList types;
  QString exec;
  QTextStream lines(&entry);
  for (QString line; lines.readLineInto(&line);) {
    if (line.startsWith(QLatin1String("MimeType=")))
      types = line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (line.startsWith(QLatin1String("Exec=")))
      exec = line.mid(5);
  }
  EXPECT_EQ(types, QStringList{kType});
  // %f passes a single file path on the command line.
  EXPECT_EQ(exec, QStringLiteral("spherion %f"));

  const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  if (validate.isEmpty())
    GTEST_SKIP() << "desktop-file-validate is not installed";
  QProcess check;
  check.start(validate, {entry.fileName()});
  ASSERT_TRUE(check.waitForFinished(60000));
  EXPECT_EQ(check.exitCode(), 0);
  // The validator must print nothing at all, on either stream.
  EXPECT_EQ(check.readAll() + check.readAllStandardError(), QByteArray());
}

} // namespace
