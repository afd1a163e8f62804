#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QImage;
class QWidget;

namespace spherion {

class FileChooser;
class MessageSink;

struct ExportFile {
  QString path;
  QByteArray bytes;
};

// Writes every file or none: each goes to a new file beside its name first and is renamed
// over it only once all are written; should a later rename still fail, the ones already
// renamed are removed again. A name that holds something other than a regular file (a
// device, a folder) is refused before anything is written. Returns the failure, if any.
std::optional<QString> writeAllOrNone(const std::vector<ExportFile>& files);

// The exports of the program's windows: a file dialog that starts in the folder of the last
// export (kept between sessions), the bytes written through writeAllOrNone, and a message
// box when that fails. Each returns false when nothing was written, cancelled or failed.
class FileExport {
public:
  FileExport(MessageSink& messages, FileChooser& files) : messages_(messages), files_(files) {}

  bool savePicture(QWidget* parent, const QImage& image, const QString& caption);
  bool saveCsv(QWidget* parent, const std::string& csv, const QString& caption);
  // The chosen name, less ".csv", with "-trajectory.csv" and "-events.csv" added.
  bool exportRun(QWidget* parent, const std::string& trajectoryCsv, const std::string& eventCsv);

  static QString trajectoryPath(const QString& chosen);
  static QString eventsPath(const QString& chosen);

private:
  QString ask(QWidget* parent, const QString& caption, const QString& filter,
              const QString& suffix);
  bool write(QWidget* parent, const std::vector<ExportFile>& files);

  MessageSink& messages_;
  FileChooser& files_;
};

} // namespace spherion
