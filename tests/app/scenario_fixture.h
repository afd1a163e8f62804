#pragma once

#include "run_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <map>

namespace spherion::testing {

// One of the example scenarios shipped with the program.
inline QString exampleScenario(const QString& name)
{
  return QStringLiteral(SPHERION_SCENARIO_DIR "/") + name;
}

// Everything a scenario file can change in the program.
struct ShownScenario {
  std::map<QString, QString> texts; // every field of frmConfig
  bool ticked = false;              // chkCS
  PixelPoint posA{}, posB{};

  bool operator==(const ShownScenario&) const = default;
};

// A started program with a folder of its own for scenario files. Settings go to a folder of
// this test's own, never to the user's, nor to one that tests running beside it write.
class ScenarioTest : public RunTest {
protected:
  void SetUp() override
  {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(settingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    RunTest::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(config()));
  }

  QString path(const QString& name) const { return dir.filePath(name); }

  QString write(const QString& name, const QByteArray& bytes) const
  {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size());
    return file.fileName();
  }

  // Every entry of the folder, hidden ones too.
  QStringList entries() const
  {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  ShownScenario shown() const
  {
    return {configTexts(), chkCS()->isChecked(), app->state().a().position,
            app->state().b().position};
  }

  // Ctrl+O or Ctrl+S pressed in a field, the dialog answered with `answer`.
  void press(QKeySequence::StandardKey key, const QString& answer = {})
  {
    if (!answer.isEmpty())
      fakes.files.answers << answer;
    QTest::keySequence(field(QStringLiteral("txtMA")), QKeySequence(key));
  }

  // A drag of these addresses entering `target`, then dropped if it was accepted; the drop
  // is handled from the event loop. Returns whether the drag was accepted.
  bool dragAndDrop(QWidget* target, const QList<QUrl>& urls)
  {
    QMimeData data;
    data.setUrls(urls);
    data.setText(urls.isEmpty() ? QString() : urls.constFirst().toString());
    const QPoint at(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
      return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
  }

  QTemporaryDir dir;
  QTemporaryDir settingsDir;
};

} // namespace spherion::testing
