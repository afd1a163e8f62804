#include "help_actions.h"

#include "data_files.h"
#include "spherion_version.h"

#include <QFileInfo>

namespace spherion {

namespace {

const QString kHelpTitle = QStringLiteral("help");

} // namespace

QString onlineDocumentUrl()
{
  QString host = QString::fromUtf8(version::kDocHost);
  while (host.endsWith(QLatin1Char('/')))
    host.chop(1);
  return host + QLatin1String(kDocumentPath);
}

void openHelpText(const Desktop& desktop, QWidget* parent)
{
  const QString name = QLatin1String(kHelpFileName);
  const QString path = findDataFile(name);
  if (path.isEmpty()) {
    desktop.messages.error(parent, kHelpTitle,
                           QStringLiteral("ヘルプファイル %1 が見つかりません。\n"
                                          "The help file %1 was not found.")
                               .arg(name));
    return;
  }
  if (desktop.launcher.startDetached(QStringLiteral("notepad.exe"), {path}, WindowMode::Normal))
    return;
  const QString fullPath = QFileInfo(path).absoluteFilePath();
  if (desktop.launcher.openUrl(fullPath))
    return;
  desktop.messages.error(parent, kHelpTitle,
                         QStringLiteral("ヘルプファイルを開けませんでした: %1\n"
                                        "No program could open the help file: %1")
                             .arg(fullPath));
}

void openOnlineDocument(const Desktop& desktop, QWidget* parent)
{
  const QString url = onlineDocumentUrl();
  if (desktop.launcher.startDetached(QStringLiteral("hh.exe"), {url}, WindowMode::Normal))
    return;
  if (desktop.launcher.openUrl(url))
    return;
  desktop.messages.error(parent, kHelpTitle,
                         QStringLiteral("オンライン文書を開けませんでした: %1\n"
                                        "No browser could open the online document: %1")
                             .arg(url));
}

} // namespace spherion
