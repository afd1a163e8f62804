#include "nested_loop_guard.h"

#include <QCloseEvent>
#include <QEvent>

namespace spherion {

class HeldClosesFilter final : public QObject {
public:
  bool closeHeld = false;
  bool deleteHeld = false;

  bool eventFilter(QObject*, QEvent* event) override
  {
    switch (event->type()) {
    case QEvent::Close:
      closeHeld = true;
      event->ignore();
      return true;
    case QEvent::DeferredDelete:
      deleteHeld = true;
      return true;
    default:
      return false;
    }
  }
};

NestedLoopGuard::NestedLoopGuard(QWidget* widget) : window_(widget ? widget->window() : nullptr)
{
  if (!window_)
    return;
  filter_ = new HeldClosesFilter;
  window_->installEventFilter(filter_);
}

NestedLoopGuard::~NestedLoopGuard()
{
  if (!filter_)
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
    window_->deleteLater();
}

} // namespace spherion
