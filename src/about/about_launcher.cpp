/*
 * Keeps at most one AboutWindow, creating it on the first show() and bringing it to the front
 * after that. The window's close request is passed back to the OwnedWindow that holds it.
 */
#include "about_launcher.h"

#include "about_window.h"
#include "desktop.h"

namespace spherion {

AboutLauncher::AboutLauncher(const Desktop& desktop)
    : ownRegistry_(systemRegistry()), services_{*ownRegistry_, desktop.launcher, desktop.messages}
{}

AboutLauncher::AboutLauncher(const SysInfoServices& services) : services_(services) {}

AboutLauncher::~AboutLauncher() = default;

AboutWindow* AboutLauncher::show(QWidget* owner)
{
  if (!window_) {
    AboutWindow& w = window_.adopt(new AboutWindow(services_, owner));
    QObject::connect(&w, &AboutWindow::closeRequested, &w,
                     [this, window = &w] { window_.closeIfOpen(window); });
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
  return window_.get();
}

AboutWindow* AboutLauncher::window() const
{
  return window_.get();
}

} // namespace spherion
