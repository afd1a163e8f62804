#pragma once

#include <QString>
#include <QStringList>

namespace spherion {

// Folders that hold the program's own data files, in the order they are searched after the
// current directory: beside the executable (a build tree), the installation's data folder
// found from the executable's place, then the desktop's shared data folders.
QStringList dataFolders();

// Finds a data file named without a folder. The current directory comes first, so a file
// placed there overrides the shipped one; the name comes back as given in that case, and
// as a full path from the data folders. Empty when the file is nowhere.
QString findDataFile(const QString& name);

} // namespace spherion
