#pragma once

#include <QString>

class QWidget;

namespace spherion {

// What a file dialog asks: its caption, where it starts (a folder, or a file to suggest),
// the name filter, and for saving the suffix added to a name typed without one.
struct FileQuestion {
  QString caption;
  QString start;
  QString filter;
  QString defaultSuffix;
};

// Modal file dialogs. Each returns the chosen file's path, or an empty text when the user
// cancels. The window of `parent` stays open until the dialog is gone.
class FileChooser {
public:
  virtual ~FileChooser() = default;
  virtual QString openFile(QWidget* parent, const FileQuestion& question) = 0;
  // Asks before a chosen file that exists is replaced.
  virtual QString saveFile(QWidget* parent, const FileQuestion& question) = 0;
};

// The folder a file was last chosen in for `purpose` (a settings key), kept between
// sessions; empty before the first choice.
QString lastChosenFolder(const QString& purpose);
// Keeps the folder of `path` as the one last chosen for `purpose`.
void rememberChosenFolder(const QString& purpose, const QString& path);

// The real dialogs: QFileDialog.
class SystemFileChooser final : public FileChooser {
public:
  QString openFile(QWidget* parent, const FileQuestion& question) override;
  QString saveFile(QWidget* parent, const FileQuestion& question) override;
};

} // namespace spherion
