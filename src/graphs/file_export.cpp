/*
 * Asks where pictures and CSV exports go, checks the names, and writes the bytes as one filewrite
 * set. ask runs the save dialog, remembers its folder and refuses devices and FIFOs. mayReplace
 * asks about the derived names that the dialog never saw. write reports a failure in one message
 * that lists the files already in place. A run export turns one chosen name into a trajectory file
 * and an events file.
 */
#include "file_export.h"

#include "desktop.h"
#include "file_chooser.h"
#include "file_set.h"
#include "picture_name.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace spherion {

namespace {

// Where the last export went, kept between sessions.
const QString kFolderKey = QStringLiteral("exports/folder");

QString csvFilter()
{
  return QCoreApplication::translate("FileExport", "CSV files (*.csv);;All files (*)");
}

QByteArray bytesOf(const std::string& text)
{
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Drops a final ".csv" in any case, so "run.CSV" and "run" both give the stem "run".
QString stem(const QString& chosen)
{
  return chosen.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? chosen.chopped(4) : chosen;
}

// Paths reach the writer in the file system's encoding, and come back through the same codec for
// messages.
std::string encoded(const QString& path)
{
  return QFile::encodeName(path).toStdString();
}

QString shown(const std::string& path)
{
  return QFile::decodeName(QByteArray::fromStdString(path));
}

QString reason(int error)
{
  if (error == filewrite::kNotARegularFile)
    return QCoreApplication::translate("FileExport", "not a regular file");
  // Every other code is an errno, whose text comes from strerror in the local encoding.
  return QString::fromLocal8Bit(filewrite::errorText(error));
}

// A device or a FIFO: nothing the program writes may take its place or its name.
bool isSpecial(const QString& path)
{
  const QFileInfo info(path);
  // A name that does not exist yet is not special, so a new file may be created there.
  return info.exists() && !info.isFile() && !info.isDir();
}

} // namespace

std::optional<ExportFailure> writeExportFiles(const std::vector<ExportFile>& files)
{
  std::vector<filewrite::FileBytes> bytes;
  bytes.reserve(files.size());
  for (const ExportFile& f : files)
    bytes.push_back({encoded(f.path), std::string_view(f.bytes.constData(),
                                                       static_cast<std::size_t>(f.bytes.size()))});
  const filewrite::SetOutcome outcome =
      filewrite::writeFiles(bytes, filewrite::SpecialFiles::Refuse);
  if (outcome.ok())
    return std::nullopt;
  // The message names the failed file and its reason, for example "run-events.csv: Permission
  // denied". The names already renamed into place are listed apart.
  ExportFailure failure{shown(outcome.failed) + QStringLiteral(": ") + reason(outcome.error), {}};
  for (const std::string& written : outcome.written)
    failure.written << shown(written);
  return failure;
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
  // An empty path from the chooser ends here, with no folder remembered and nothing checked.
  QString path = files_.saveFile(parent, {caption, lastChosenFolder(kFolderKey), filter, suffix});
  if (path.isEmpty())
    return path;
  // The folder is remembered even when the name is refused next, so the dialog reopens in it.
  rememberChosenFolder(kFolderKey, path);
  if (!isSpecial(path))
    return path;
  tell(parent, path + QStringLiteral(": ") + reason(filewrite::kNotARegularFile));
  return {};
}

// The dialog has asked about the name chosen; these are the names written instead of it.
bool FileExport::mayReplace(QWidget* parent, const QString& caption, const QStringList& paths)
{
  for (const QString& path : paths) {
    const QFileInfo file(path);
    // The file dialog's own question, in its own words and translations. Only a regular file
    // can be replaced; the writer refuses anything else.
    if (file.isFile() &&
        !messages_.question(parent, caption,
                            QCoreApplication::translate(
                                "QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                .arg(file.fileName())))
      return false;
  }
  return true;
}

bool FileExport::write(QWidget* parent, const std::vector<ExportFile>& files)
{
  const std::optional<ExportFailure> failure = writeExportFiles(files);
  if (failure)
    tell(parent, failure->text, failure->written);
  return !failure;
}

void FileExport::tell(QWidget* parent, const QString& failure, const QStringList& written)
{
  QString text = QCoreApplication::translate("FileExport", "The file could not be written.\n\n%1")
                     .arg(failure);
  // The written names are added only when there are some: those files now hold new contents, while
  // the rest kept their old ones.
  if (!written.isEmpty())
    text +=
        QStringLiteral("\n\n") + QCoreApplication::translate("FileExport", "Written before it:\n%1")
                                     .arg(written.join(QLatin1Char('\n')));
  messages_.error(parent, QStringLiteral("error"), text);
}

bool FileExport::savePicture(QWidget* parent, const QImage& image, const QString& caption)
{
  const QString chosen = ask(parent, caption, pictureFilter(), QStringLiteral("png"));
  if (chosen.isEmpty())
    return false;
  const PictureName picture = pictureName(chosen);
  // When the picture's path differs from the chosen name, the dialog did not ask about that file,
  // so it is asked about here.
  if (picture.path != chosen && !mayReplace(parent, caption, {picture.path}))
    return false;
  // The image is encoded in memory first, so a failure to encode leaves every file on disk
  // untouched.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, picture.format)) {
    tell(parent, picture.path + QStringLiteral(": ") +
                     QCoreApplication::translate("FileExport", "the picture could not be made"));
    return false;
  }
  return write(parent, {{picture.path, bytes}});
}

bool FileExport::saveCsv(QWidget* parent, const std::string& csv, const QString& caption)
{
  const QString path = ask(parent, caption, csvFilter(), QStringLiteral("csv"));
  // An empty path from ask gives false without writing anything.
  return !path.isEmpty() && write(parent, {{path, bytesOf(csv)}});
}

bool FileExport::exportRun(QWidget* parent, const std::string& trajectoryCsv,
                           const std::string& eventCsv)
{
  const QString caption =
      QCoreApplication::translate("FileExport", "Export run (trajectory and events)");
  const QString path = ask(parent, caption, csvFilter(), QStringLiteral("csv"));
  if (path.isEmpty())
    return false;
  // Both names come from the chosen stem: "run.csv" gives "run-trajectory.csv" and
  // "run-events.csv". The chosen name itself is never written.
  const QString trajectory = trajectoryPath(path), events = eventsPath(path);
  // The two files are written as one set, so a failure before the renames leaves both old files in
  // place.
  return mayReplace(parent, caption, {trajectory, events}) &&
         write(parent, {{trajectory, bytesOf(trajectoryCsv)}, {events, bytesOf(eventCsv)}});
}

} // namespace spherion
