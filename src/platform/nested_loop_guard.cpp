#include "nested_loop_guard.h"

#include <QCloseEvent>
#include <QEvent>

namespace spherion {

namespace {

const QString kFilterName = QStringLiteral("spherion-held-closes");

// Qt drops a second deleteLater() of an object whose first one was swallowed while other
// events for it are waiting, so the held deletion goes through a stand-in whose own
// deferred deletion keeps the event loop's timing.
void deleteLaterAgain(QWidget* window)
{
  auto* standIn = new QObject;
  QObject::connect(standIn, &QObject::destroyed,
                   [window = QPointer<QWidget>(window)] { delete window.data(); });
  standIn->deleteLater();
}

} // namespace

// One per window, shared by nested guards: the outermost guard carries out what was held.
class HeldClosesFilter final : public QObject {
public:
  explicit HeldClosesFilter(QWidget* window) : QObject(window)
  {
    setObjectName(kFilterName);
    window->installEventFilter(this);
  }

  int guards = 0;
  bool closeHeld = false;
  bool deleteHeld = false;

  bool eventFilter(QObject*, QEvent* event) override
  {
    switch (event->type()) {
    case QEvent::Close:
      closeHeld = true;
      event->ignore();
      return true;
    case QEvent::DeferredDelete: deleteHeld = true; return true;
    default: return false;
    }
  }
};

NestedLoopGuard::NestedLoopGuard(QWidget* widget) : window_(widget ? widget->window() : nullptr)
{
  if (!window_)
    return;
  auto* filter = static_cast<HeldClosesFilter*>(
      window_->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly));
  filter_ = filter ? filter : new HeldClosesFilter(window_);
  ++filter_->guards;
}

NestedLoopGuard::~NestedLoopGuard()
{
  if (!filter_ || --filter_->guards > 0)
    return;
  const bool closeHeld = filter_->closeHeld;
  const bool deleteHeld = filter_->deleteHeld;
  delete filter_; // also takes it off the window
  if (!window_)
    return;
  // Queued, so that they run only after the handler below the loop has returned.
  if (closeHeld)
    QMetaObject::invokeMethod(window_.data(), &QWidget::close, Qt::QueuedConnection);
  if (deleteHeld)
    deleteLaterAgain(window_);
}

} // namespace spherion
