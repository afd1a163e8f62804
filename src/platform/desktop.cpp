#include "desktop.h"

#include "nested_loop_guard.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QUrl>

namespace spherion {

namespace {

void showBox(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text)
{
  const NestedLoopGuard guard(parent);
  // On the heap and watched: a parent that goes after all takes the box with it.
  QPointer<QMessageBox> box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
  box->exec();
  delete box.data();
}

} // namespace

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
  showBox(QMessageBox::Critical, parent, title, text);
}

void SystemMessages::message(QWidget* parent, const QString& title, const QString& text)
{
  showBox(QMessageBox::NoIcon, parent, title, text);
}

void SystemBeeper::beep()
{
  QApplication::beep();
}

} // namespace spherion
