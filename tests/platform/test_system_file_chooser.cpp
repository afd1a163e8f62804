#include "file_chooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace spherion {
namespace {

// Answers the real dialog once it runs its own event loop, as the user would.
void whenTheDialogRuns(std::function<void(QFileDialog&)> answer)
{
  auto* poll = new QTimer;
  poll->setInterval(0);
  QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog)
      return;
    poll->stop();
    poll->deleteLater();
    answer(*dialog);
  });
  poll->start();
}

const QString kFilter = QStringLiteral("Scenario (*.spherion.json *.json)");

TEST(SystemFileChooser, OpenShowsTheQuestionAndReturnsTheChosenFile)
{
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("run.json"));
  QFile(file).open(QIODevice::WriteOnly);
  QWidget parent;
  SystemFileChooser chooser;

  QString caption, folder;
  QStringList filters;
  whenTheDialogRuns([&](QFileDialog& d) {
    caption = d.windowTitle();
    folder = d.directory().absolutePath();
    filters = d.nameFilters();
    d.selectFile(file);
    static_cast<QDialog&>(d).accept(); // QFileDialog::accept, as its button calls it
  });
  const QString chosen =
      chooser.openFile(&parent, {QStringLiteral("Open it"), dir.path(), kFilter, {}});

  EXPECT_EQ(chosen, file);
  EXPECT_EQ(caption, QStringLiteral("Open it"));
  EXPECT_EQ(QDir(folder), QDir(dir.path()));
  EXPECT_EQ(filters, QStringList{kFilter});
}

TEST(SystemFileChooser, SaveAddsTheSuffixToANameTypedWithoutOneAndCancelGivesNothing)
{
  QTemporaryDir dir;
  QWidget parent;
  SystemFileChooser chooser;
  const FileQuestion question{QStringLiteral("Save it"), dir.path(), kFilter,
                              QStringLiteral("spherion.json")};

  whenTheDialogRuns([&](QFileDialog& d) {
    d.selectFile(dir.filePath(QStringLiteral("run")));
    static_cast<QDialog&>(d).accept(); // QFileDialog::accept, as its button calls it
  });
  EXPECT_EQ(chooser.saveFile(&parent, question), dir.filePath(QStringLiteral("run.spherion.json")));

  whenTheDialogRuns([](QFileDialog& d) { d.reject(); });
  EXPECT_EQ(chooser.saveFile(&parent, question), QString());
}

// A device or a FIFO typed keeps its name, which the caller then refuses: with the suffix it
// would name a new file beside it (/dev/null.png).
TEST(SystemFileChooser, SaveTakesADeviceOrAFifoAsTyped)
{
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("fifo"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  QWidget parent;
  SystemFileChooser chooser;
  for (const QString& name : {QStringLiteral("/dev/null"), fifo}) {
    whenTheDialogRuns([&](QFileDialog& d) {
      d.selectFile(name);
      static_cast<QDialog&>(d).accept(); // QFileDialog::accept, as its button calls it
    });
    EXPECT_EQ(chooser.saveFile(
                  &parent, {QStringLiteral("Save it"), dir.path(), kFilter, QStringLiteral("png")}),
              name);
  }
}

// The dialog's parent asked to close meanwhile: it stays until the dialog is gone.
TEST(SystemFileChooser, AParentClosedUnderTheDialogOutlivesIt)
{
  QPointer<QWidget> parent = new QWidget;
  parent->setAttribute(Qt::WA_DeleteOnClose);
  parent->show();
  SystemFileChooser chooser;
  bool aliveMeanwhile = false;
  whenTheDialogRuns([&](QFileDialog& d) {
    parent->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    aliveMeanwhile = !parent.isNull() && parent->isVisible();
    d.reject();
  });
  EXPECT_EQ(chooser.openFile(parent, {QStringLiteral("Open it"), {}, kFilter, {}}), QString());
  EXPECT_TRUE(aliveMeanwhile);
  for (int n = 0; n < 5 && parent; ++n) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(parent.isNull());
}

} // namespace
} // namespace spherion
