#pragma once

#include <QPointer>
#include <QWidget>

namespace spherion {

class HeldClosesFilter;

// Guards the window that runs a nested event loop (a modal message box) from inside one of
// its handlers. That handler is still on the stack, so the window must not go away before
// the loop returns: a close through the window manager, the task bar or the accessibility
// interface, or a pending deleteLater, is held back while the guard lives and carried out
// from the event loop once it is gone. Guards nest.
class NestedLoopGuard {
public:
  // `widget` may be any widget of the window, or null for a loop without a window.
  explicit NestedLoopGuard(QWidget* widget);
  ~NestedLoopGuard();
  NestedLoopGuard(const NestedLoopGuard&) = delete;
  NestedLoopGuard& operator=(const NestedLoopGuard&) = delete;

private:
  QPointer<QWidget> window_;
  QPointer<HeldClosesFilter> filter_; // deleted with the window
};

} // namespace spherion
