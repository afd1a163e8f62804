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

// The name of a device or a FIFO is taken as typed: with the suffix added it would name a
// new file beside the device. The caller refuses it, so it is not asked about as a file to
// replace either.
class FileDialog final : public QFileDialog {
public:
  FileDialog(QWidget* parent, const FileQuestion& question)
      : QFileDialog(parent, question.caption, question.start, question.filter),
        suffix_(question.defaultSuffix)
  {
    setDefaultSuffix(suffix_);
  }

  void accept() override
  {
    setDefaultSuffix({});
    const QStringList typed = selectedFiles();
    const QFileInfo name(typed.isEmpty() ? QString() : typed.constFirst());
    const bool special = name.exists() && !name.isFile() && !name.isDir();
    setDefaultSuffix(special ? QString() : suffix_);
    setOption(DontConfirmOverwrite, special);
    QFileDialog::accept();
  }

private:
  QString suffix_;
};

QString ask(QWidget* parent, const FileQuestion& question, QFileDialog::AcceptMode mode)
{
  const NestedLoopGuard guard(parent);
  // On the heap and watched, as a message box is: a parent that goes takes the dialog along.
  QPointer<QFileDialog> dialog = new FileDialog(parent, question);
  dialog->setAcceptMode(mode);
  dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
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
