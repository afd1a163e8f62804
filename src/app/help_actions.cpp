/*
 * Finds and opens the help text and the learner's guide. Each opener tries a detached viewer
 * first, then falls back to the desktop's default handler through openOrReport, and every failure
 * ends in an error box titled "help". documentAddress prefers a remote address when a host is set,
 * and otherwise an installed data file, taking the Japanese copy first when the program runs in
 * Japanese.
 */
#include "help_actions.h"

#include "data_files.h"
#include "program_language.h"
#include "spherion_version.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QWidget>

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
  // A QPointer because the failure callback may run after the parent is gone; data() then yields
  // null and the box opens without a parent.
  const QPointer<QWidget> owner = parent;
  MessageSink& messages = desktop.messages;
  const bool started =
      desktop.launcher.openUrl(url, [owner, &messages, text](const QString& reason) {
        messages.error(owner.data(), kHelpTitle, withReason(text, reason));
      });
  // The launch never started, so there is no reason to add; only the text is shown.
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
  QString path;
  if (currentLanguage() == ProgramLanguage::Japanese)
    path = findDataFile(QLatin1String(kJapaneseDocumentName));
  if (path.isEmpty())
    path = findDataFile(QLatin1String(kDocumentPath).mid(1));
  if (path.isEmpty())
    return {};
  return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
}

QString onlineDocumentUrl()
{
  return documentAddress(QString::fromUtf8(version::kDocHost));
}

QString helpFileName()
{
  // The English text is chosen only when it is installed; otherwise, and always in Japanese, the
  // result is spherion.txt.
  if (currentLanguage() != ProgramLanguage::Japanese &&
      !findDataFile(QLatin1String(kEnglishHelpFileName)).isEmpty())
    return QLatin1String(kEnglishHelpFileName);
  return QLatin1String(kHelpFileName);
}

void openHelpText(const Desktop& desktop, QWidget* parent)
{
  const QString name = helpFileName();
  const QString path = findDataFile(name);
  if (path.isEmpty()) {
    desktop.messages.error(
        parent, kHelpTitle,
        QCoreApplication::translate("Help", "ヘルプファイル %1 が見つかりません。").arg(name));
    return;
  }
  if (desktop.launcher.startDetached(QStringLiteral("notepad.exe"), {path}, WindowMode::Normal))
    return;
  const QString fullPath = QFileInfo(path).absoluteFilePath();
  openOrReport(
      desktop, parent, fullPath,
      QCoreApplication::translate("Help", "ヘルプファイルを開けませんでした: %1").arg(fullPath));
}

void openOnlineDocument(const Desktop& desktop, QWidget* parent)
{
  const QString url = onlineDocumentUrl();
  if (url.isEmpty()) {
    desktop.messages.error(parent, kHelpTitle,
                           QCoreApplication::translate("Help", "文書 %1 が見つかりません。")
                               .arg(QLatin1String(kDocumentPath).mid(1)));
    return;
  }
  if (desktop.launcher.startDetached(QStringLiteral("hh.exe"), {url}, WindowMode::Normal))
    return;
  openOrReport(
      desktop, parent, url,
      QCoreApplication::translate("Help", "オンライン文書を開けませんでした: %1").arg(url));
}

} // namespace spherion
