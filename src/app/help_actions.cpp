#include "help_actions.h"

#include "data_files.h"
#include "spherion_version.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <QUrl>

namespace spherion {

namespace {

const QString kHelpTitle = QStringLiteral("help");

// The text of a failure, with what the desktop said on a line of its own when it said
// anything.
QString withReason(const QString& text, const QString& reason)
{
  return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

// Opens the address in the desktop's default application; a failure, at once or later,
// ends in the error box with `text`.
void openOrReport(const Desktop& desktop, QWidget* parent, const QString& url, const QString& text)
{
  const QPointer<QWidget> owner = parent;
  MessageSink& messages = desktop.messages;
  const bool started = desktop.launcher.openUrl(
      url, [owner, &messages, text](const QString& reason) {
        messages.error(owner.data(), kHelpTitle, withReason(text, reason));
      });
  if (!started)
    desktop.messages.error(parent, kHelpTitle, text);
}

} // namespace

QString documentAddress(const QString& host)
{
  QString base = host;
  while (base.endsWith(QLatin1Char('/')))
    base.chop(1);
  if (!base.isEmpty())
    return base + QLatin1String(kDocumentPath);
  const QString path = findDataFile(QLatin1String(kDocumentPath).mid(1));
  if (path.isEmpty())
    return {};
  return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
}

QString onlineDocumentUrl()
{
  return documentAddress(QString::fromUtf8(version::kDocHost));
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
  openOrReport(desktop, parent, fullPath,
               QStringLiteral("ヘルプファイルを開けませんでした: %1\n"
                              "No program could open the help file: %1")
                   .arg(fullPath));
}

void openOnlineDocument(const Desktop& desktop, QWidget* parent)
{
  const QString url = onlineDocumentUrl();
  if (url.isEmpty()) {
    desktop.messages.error(parent, kHelpTitle,
                           QStringLiteral("文書 %1 が見つかりません。\n"
                                          "The document %1 was not found.")
                               .arg(QLatin1String(kDocumentPath).mid(1)));
    return;
  }
  if (desktop.launcher.startDetached(QStringLiteral("hh.exe"), {url}, WindowMode::Normal))
    return;
  openOrReport(desktop, parent, url,
               QStringLiteral("オンライン文書を開けませんでした: %1\n"
                              "No browser could open the online document: %1")
                   .arg(url));
}

} // namespace spherion
