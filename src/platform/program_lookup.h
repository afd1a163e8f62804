#pragma once

#include <QString>
#include <QStringList>

namespace spherion {

// Finds a program by its file name in `programFolder` first, then in the folders of
// `searchPath`, and never in the current folder: relative entries of the search path, an
// empty one included, name the current folder and are skipped. The full path, or empty
// when the program is nowhere there.
QString findProgram(const QString& name, const QString& programFolder,
                    const QStringList& searchPath);

// The same with this program's own folder and the system's search path (PATH).
QString findProgram(const QString& name);

} // namespace spherion
