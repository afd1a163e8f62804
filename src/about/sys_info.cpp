#include "sys_info.h"

#include "key_value.h"
#include "spherion_version.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace spherion {

namespace {

const QString kMsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kMsinfoValue = QStringLiteral("PATH");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kLocationValue = QStringLiteral("MSINFO");
const QString kProgramName = QStringLiteral("\\MSINFO32.EXE");

// The registry's path is the whole program name, blanks included, so it is started as a
// program with no arguments rather than parsed as a command line.
bool start(ProcessLauncher& launcher, const QString& program)
{
  return launcher.startDetached(program, {}, WindowMode::Normal);
}

bool tryStart(const SysInfoServices& services)
{
  QString path;
  if (readKeyValue(services.registry, registry::kLocalMachine, kMsinfoKey, kMsinfoValue, path)) {
    // This path is trusted as it stands: whether it exists shows when starting it.
    return start(services.launcher, path);
  }
  if (readKeyValue(services.registry, registry::kLocalMachine, kLocationKey, kLocationValue,
                   path) &&
      services.fileExists(path + kProgramName)) {
    return start(services.launcher, path + kProgramName);
  }
  return false;
}

} // namespace

bool isExistingFile(const QString& path)
{
  return QFileInfo(path).isFile();
}

QString sysInfoUnavailableText()
{
  return QCoreApplication::translate("SysInfo", "現時点ではｼｽﾃﾑ情報を使用できません");
}

void startSysInfo(const SysInfoServices& services, QWidget* parent)
{
  bool started = false;
  try {
    started = tryStart(services);
  } catch (...) {
    // Every failure of the lookup, whatever its kind, ends in the one message below.
    started = false;
  }
  if (!started) {
    services.messages.message(parent, QString::fromUtf8(version::kTitle), sysInfoUnavailableText());
  }
}

} // namespace spherion
