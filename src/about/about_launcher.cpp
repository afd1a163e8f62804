#include "about_launcher.h"

#include "about_window.h"
#include "desktop.h"

namespace spherion {

AboutLauncher::AboutLauncher(const Desktop& desktop)
    : ownRegistry_(systemRegistry()),
      services_{*ownRegistry_, desktop.launcher, desktop.messages}
{
}

AboutLauncher::AboutLauncher(const SysInfoServices& services) : services_(services) {}

AboutLauncher::~AboutLauncher()
{
  delete window_.data();
}

AboutWindow* AboutLauncher::show(QWidget* owner)
{
  if (window_.isNull()) {
    window_ = new AboutWindow(services_, owner);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
  return window_.data();
}

AboutWindow* AboutLauncher::window() const
{
  return window_.data();
}

} // namespace spherion
