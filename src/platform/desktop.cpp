#include "desktop.h"

#include "nested_loop_guard.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace spherion {

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
constexpr bool kFreedesktop = true;
#else
constexpr bool kFreedesktop = false;
#endif

// QDesktopServices hands an address to xdg-open and reports success once it has started;
// an opener that then finds no application says so on standard error only. Running it here
// keeps its exit status and its words. It may wait for the application it starts, so it is
// watched, never waited for.
bool openThroughXdg(const QString& opener, const QUrl& url, QObject* owner, OpenFailed failed)
{
  auto* process = new QProcess(owner);
  process->setProgram(opener);
  process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  QObject::connect(
      process, &QProcess::finished, owner,
      [process, owner, failed = std::move(failed)](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        if ((status == QProcess::NormalExit && exitCode == 0) || !failed)
          return;
        const QString reason = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
        // Reported from the event loop: the report may open a message box, which
        // must not run inside this process's own signal.
        QMetaObject::invokeMethod(
            owner, [failed, reason] { failed(reason); }, Qt::QueuedConnection);
      });
  process->start();
  if (process->waitForStarted())
    return true;
  delete process;
  return false;
}

QMessageBox::StandardButton showBox(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                    const QString& text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
  const NestedLoopGuard guard(parent);
  // On the heap and watched: a parent that goes after all takes the box with it.
  QPointer<QMessageBox> box = new QMessageBox(icon, title, text, buttons, parent);
  if (buttons.testFlag(QMessageBox::No))
    box->setDefaultButton(QMessageBox::No);
  const auto answer = static_cast<QMessageBox::StandardButton>(box->exec());
  delete box.data();
  return answer;
}

} // namespace

SystemLauncher::SystemLauncher() : openers_(std::make_unique<QObject>()) {}

SystemLauncher::~SystemLauncher() = default;

bool SystemLauncher::startDetached(const QString& program, const QStringList& arguments, WindowMode)
{
  // The window mode is a request to the started program's desktop; Linux has no portable
  // way to pass it, so only Windows builds could honour it.
  return QProcess::startDetached(program, arguments);
}

bool SystemLauncher::openUrl(const QString& url, OpenFailed failed)
{
  const QUrl address = QUrl::fromUserInput(url);
  if (kFreedesktop) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
      return openThroughXdg(opener, address, openers_.get(), std::move(failed));
  }
  return QDesktopServices::openUrl(address);
}

int SystemLauncher::pendingOpens() const
{
  int running = 0;
  for (const QProcess* process : openers_->findChildren<QProcess*>(Qt::FindDirectChildrenOnly))
    running += process->state() != QProcess::NotRunning;
  return running;
}

void SystemMessages::error(QWidget* parent, const QString& title, const QString& text)
{
  showBox(QMessageBox::Critical, parent, title, text);
}

void SystemMessages::message(QWidget* parent, const QString& title, const QString& text)
{
  showBox(QMessageBox::NoIcon, parent, title, text);
}

bool SystemMessages::question(QWidget* parent, const QString& title, const QString& text)
{
  return showBox(QMessageBox::Question, parent, title, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void SystemBeeper::beep()
{
  QApplication::beep();
}

} // namespace spherion
