#include "file_chooser.h"

#include "nested_loop_guard.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>

namespace spherion {

namespace {

QSettings programSettings()
{
  return QSettings(QStringLiteral("spherion"), QStringLiteral("spherion"));
}

QString ask(QWidget* parent, const FileQuestion& question, QFileDialog::AcceptMode mode)
{
  const NestedLoopGuard guard(parent);
  // On the heap and watched, as a message box is: a parent that goes takes the dialog along.
  QPointer<QFileDialog> dialog =
      new QFileDialog(parent, question.caption, question.start, question.filter);
  dialog->setAcceptMode(mode);
  dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
  dialog->setDefaultSuffix(question.defaultSuffix);
  QString chosen;
  if (dialog->exec() == QDialog::Accepted && dialog && !dialog->selectedFiles().isEmpty())
    chosen = dialog->selectedFiles().constFirst();
  delete dialog.data();
  return chosen;
}

} // namespace

QString SystemFileChooser::openFile(QWidget* parent, const FileQuestion& question)
{
  return ask(parent, question, QFileDialog::AcceptOpen);
}

QString SystemFileChooser::saveFile(QWidget* parent, const FileQuestion& question)
{
  return ask(parent, question, QFileDialog::AcceptSave);
}

QString lastChosenFolder(const QString& purpose)
{
  return programSettings().value(purpose).toString();
}

void rememberChosenFolder(const QString& purpose, const QString& path)
{
  programSettings().setValue(purpose, QFileInfo(path).absolutePath());
}

} // namespace spherion
