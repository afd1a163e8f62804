#pragma once

#include "desktop.h"
#include "registry.h"

#include <QString>

#include <functional>

class QWidget;

namespace spherion {

using FileExists = std::function<bool(const QString& path)>;

// Whether a regular file of that name exists on disk.
bool isExistingFile(const QString& path);

// What starting the system information tool needs from the system.
struct SysInfoServices {
  Registry& registry;
  ProcessLauncher& launcher;
  MessageSink& messages;
  FileExists fileExists = isExistingFile;
};

// The message shown whenever the tool cannot be started.
QString sysInfoUnavailableText();

// Starts the system information tool found through the registry, or tells the user, with a
// message box over `parent`, that it cannot. Never throws.
void startSysInfo(const SysInfoServices& services, QWidget* parent);

} // namespace spherion
