#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Why an export's files were not all written: the failure, naming its file, and the files
// written before it, which stay since the older files they replaced are gone.
struct ExportFailure {
  QString text;
  QStringList written;
};

// Writes the files, each whole, through filewrite::commitAll: a failure before the renames
// leaves every name as it was. A name that holds a device or a FIFO is refused.
std::optional<ExportFailure> writeExportFiles(const std::vector<ExportFile>& files);

// The exports of the program's windows: a file dialog that starts in the folder of the last
// export (kept between sessions), a question before each file that exists is replaced, the
// bytes written through writeExportFiles, and a message box when that fails. Each returns
// false when nothing was written, cancelled or failed.
class FileExport {
public:
  FileExport(MessageSink& messages, FileChooser& files) : messages_(messages), files_(files) {}

  // In the format the name asks for, PNG, JPEG or BMP; any other name gets ".png" added.
  bool savePicture(QWidget* parent, const QImage& image, const QString& caption);
  bool saveCsv(QWidget* parent, const std::string& csv, const QString& caption);
  // The chosen name, less ".csv", with "-trajectory.csv" and "-events.csv" added.
  bool exportRun(QWidget* parent, const std::string& trajectoryCsv, const std::string& eventCsv);

  static QString trajectoryPath(const QString& chosen);
  static QString eventsPath(const QString& chosen);

private:
  QString ask(QWidget* parent, const QString& caption, const QString& filter,
              const QString& suffix);
  bool mayReplace(QWidget* parent, const QString& caption, const QStringList& paths);
  bool write(QWidget* parent, const std::vector<ExportFile>& files);
  void tell(QWidget* parent, const QString& failure, const QStringList& written = {});

  MessageSink& messages_;
  FileChooser& files_;
};

} // namespace spherion
