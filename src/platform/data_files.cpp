/*
 * Lists the folders that may hold the program's data files and searches them, after the name as
 * given, for the first regular file.
 */
#include "data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef SPHERION_DATA_FROM_BIN
#define SPHERION_DATA_FROM_BIN "../share/spherion"
#endif

namespace spherion {

QStringList dataFolders()
{
  QStringList folders;
  const QString programDir = QCoreApplication::applicationDirPath();
  if (!programDir.isEmpty()) {
    folders << programDir;
    folders << QDir::cleanPath(programDir + QLatin1Char('/') +
                               QStringLiteral(SPHERION_DATA_FROM_BIN));
  }
  const QStringList shared = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  for (const QString& base : shared)
    folders << QDir::cleanPath(base + QStringLiteral("/spherion"));
  // The same folder can come from two sources; the first copy is kept, so search order holds.
  folders.removeDuplicates();
  return folders;
}

QString findDataFile(const QString& name)
{
  if (name.isEmpty())
    return {};
  // A relative name is tried against the current directory first, so a file there wins.
  if (QFileInfo(name).isFile())
    return name;
  for (const QString& folder : dataFolders()) {
    QString path = QDir(folder).filePath(name);
    if (QFileInfo(path).isFile())
      return path;
  }
  return {};
}

} // namespace spherion
