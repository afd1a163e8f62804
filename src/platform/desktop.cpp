#include "desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace spherion {

bool SystemLauncher::startDetached(const QString& program, const QStringList& arguments,
                                   WindowMode)
{
  // The window mode is a request to the started program's desktop; Linux has no portable
  // way to pass it, so only Windows builds could honour it.
  return QProcess::startDetached(program, arguments);
}

bool SystemLauncher::openUrl(const QString& url)
{
  return QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

void SystemMessages::error(QWidget* parent, const QString& title, const QString& text)
{
  QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

void SystemMessages::message(QWidget* parent, const QString& title, const QString& text)
{
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.exec();
}

void SystemBeeper::beep()
{
  QApplication::beep();
}

} // namespace spherion
