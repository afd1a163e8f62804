#pragma once

#include <QPointer>

#include <vector>

namespace spherion {

// How every window of the program is kept: its owner holds it through this handle and is
// the only one that destroys it. A window never deletes itself; its frame's close is a
// request that the owner answers.
//
// close() hides the window at once and deletes it once control is back in the event loop:
// the caller may be running inside one of the window's own signals, and a NestedLoopGuard
// may hold the deletion back further while a message box of that window is up. Whatever
// is still there when the handle ends, open or closed, is deleted then.
template <class Window>
class OwnedWindow {
public:
  OwnedWindow() = default;
  ~OwnedWindow()
  {
    delete open_.data();
    for (const QPointer<Window>& closed : closed_)
      delete closed.data();
  }
  OwnedWindow(const OwnedWindow&) = delete;
  OwnedWindow& operator=(const OwnedWindow&) = delete;

  // The open window, or null once it has been closed.
  Window* get() const { return open_.data(); }
  Window* operator->() const { return open_.data(); }
  Window& operator*() const { return *open_.data(); }
  explicit operator bool() const { return !open_.isNull(); }

  // Takes a newly made window, closing the one open before.
  Window& adopt(Window* window)
  {
    close();
    open_ = window;
    return *window;
  }

  // A request from a window that has been closed already, or that is not this one, is
  // ignored.
  void closeIfOpen(const Window* window)
  {
    if (window && window == get())
      close();
  }

  void close()
  {
    Window* window = open_.data();
    if (!window)
      return;
    open_.clear();
    window->hide();
    window->deleteLater();
    std::erase_if(closed_, [](const QPointer<Window>& w) { return w.isNull(); });
    closed_.emplace_back(window);
  }

private:
  QPointer<Window> open_;
  std::vector<QPointer<Window>> closed_;
};

} // namespace spherion
