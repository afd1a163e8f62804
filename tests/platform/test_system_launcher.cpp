#include "desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QUuid>
#include <gtest/gtest.h>

namespace spherion {
namespace {

// Takes the addresses that the desktop services would hand to the system for one scheme.
class UrlRecorder : public QObject {
  Q_OBJECT

public:
  QList<QUrl> urls;

public slots:
  void open(const QUrl& url) { urls << url; }
};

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

// The document is opened by a file address built from its path; the desktop must get that
// very file, even where the path holds characters that are special in addresses.
TEST(SystemLauncher, AFileAddressReachesTheDesktopAsTheSameFile)
{
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
  const QString path = QDir::temp().filePath(QStringLiteral("a b/50%#1/3collisn.pdf"));
  const bool opened = SystemLauncher().openUrl(QUrl::fromLocalFile(path).toString());
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  EXPECT_TRUE(opened);
  ASSERT_EQ(recorder.urls.size(), 1);
  EXPECT_EQ(recorder.urls[0].toLocalFile().toStdString(), path.toStdString());
}

} // namespace
} // namespace spherion

#include "test_system_launcher.moc"
