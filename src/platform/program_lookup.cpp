/*
 * Looks an executable up by name beside the program first, then only in the absolute folders of a
 * search path; relative and empty entries are dropped, so the current folder is never searched.
 */
#include "program_lookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace spherion {

QString findProgram(const QString& name, const QString& programFolder,
                    const QStringList& searchPath)
{
  if (name.isEmpty())
    return {};
  if (QDir::isAbsolutePath(programFolder)) {
    QString beside = QStandardPaths::findExecutable(name, {programFolder});
    if (!beside.isEmpty())
      return beside;
  }
  QStringList folders;
  for (const QString& folder : searchPath)
    if (QDir::isAbsolutePath(folder))
      folders << folder;
  // An empty list would make findExecutable search PATH as it stands.
  return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(name, folders);
}

QString findProgram(const QString& name)
{
  // Empty entries are kept here only so that they are dropped with the relative ones below.
  const QStringList searchPath =
      qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::KeepEmptyParts);
  return findProgram(name, QCoreApplication::applicationDirPath(), searchPath);
}

} // namespace spherion
