#include "file_export.h"

#include "desktop.h"
#include "file_chooser.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <memory>

namespace spherion {

namespace {

// Where the last export went, kept between sessions.
const QString kFolderKey = QStringLiteral("exports/folder");
const QString kCsvFilter = QStringLiteral("CSV files (*.csv);;All files (*)");

QByteArray bytesOf(const std::string& text)
{
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString stem(const QString& chosen)
{
  return chosen.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? chosen.chopped(4) : chosen;
}

} // namespace

std::optional<QString> writeAllOrNone(const std::vector<ExportFile>& files)
{
  // Renaming a new file over a device or a pipe would replace it rather than write to it.
  for (const ExportFile& f : files) {
    const QFileInfo target(f.path);
    if (target.exists() && !target.isFile())
      return f.path + QStringLiteral(": not a regular file");
  }
  std::vector<std::unique_ptr<QSaveFile>> saves;
  for (const ExportFile& f : files) {
    auto& save = saves.emplace_back(std::make_unique<QSaveFile>(f.path));
    if (!save->open(QIODevice::WriteOnly) || save->write(f.bytes) != f.bytes.size())
      return f.path + QStringLiteral(": ") + save->errorString();
  }
  for (std::size_t i = 0; i < saves.size(); ++i) {
    if (saves[i]->commit())
      continue;
    const QString error = files[i].path + QStringLiteral(": ") + saves[i]->errorString();
    for (std::size_t done = 0; done < i; ++done)
      QFile::remove(files[done].path);
    return error;
  }
  return std::nullopt;
}

QString FileExport::trajectoryPath(const QString& chosen)
{
  return stem(chosen) + QStringLiteral("-trajectory.csv");
}

QString FileExport::eventsPath(const QString& chosen)
{
  return stem(chosen) + QStringLiteral("-events.csv");
}

QString FileExport::ask(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& suffix)
{
  QString path = files_.saveFile(parent, {caption, lastChosenFolder(kFolderKey), filter, suffix});
  if (!path.isEmpty())
    rememberChosenFolder(kFolderKey, path);
  return path;
}

bool FileExport::write(QWidget* parent, const std::vector<ExportFile>& files)
{
  const std::optional<QString> error = writeAllOrNone(files);
  if (!error)
    return true;
  messages_.error(parent, QStringLiteral("error"),
                  QStringLiteral("The file could not be written.\n\n%1").arg(*error));
  return false;
}

bool FileExport::savePicture(QWidget* parent, const QImage& image, const QString& caption)
{
  const QString path = ask(parent, caption, QStringLiteral("PNG pictures (*.png);;All files (*)"),
                           QStringLiteral("png"));
  if (path.isEmpty())
    return false;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return write(parent, {{path, png}});
}

bool FileExport::saveCsv(QWidget* parent, const std::string& csv, const QString& caption)
{
  const QString path = ask(parent, caption, kCsvFilter, QStringLiteral("csv"));
  return !path.isEmpty() && write(parent, {{path, bytesOf(csv)}});
}

bool FileExport::exportRun(QWidget* parent, const std::string& trajectoryCsv,
                           const std::string& eventCsv)
{
  const QString path = ask(parent, QStringLiteral("Export run (trajectory and events)"), kCsvFilter,
                           QStringLiteral("csv"));
  if (path.isEmpty())
    return false;
  return write(parent, {{trajectoryPath(path), bytesOf(trajectoryCsv)},
                        {eventsPath(path), bytesOf(eventCsv)}});
}

} // namespace spherion
