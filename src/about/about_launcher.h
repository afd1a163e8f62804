#pragma once

#include "owned_window.h"
#include "sys_info.h"

#include <memory>

class QWidget;

namespace spherion {

struct Desktop;
class AboutWindow;

// Keeps the program to one version window. The configuration window's "version" button
// calls show(); the window lives until its "OK" (or Esc, Enter, the frame's close) unloads it.
class AboutLauncher {
public:
  // The system's registry and the real file check.
  explicit AboutLauncher(const Desktop& desktop);
  // Given services, for tests or another registry.
  explicit AboutLauncher(const SysInfoServices& services);
  // Closes a version window that is still open; it refers to this launcher's services.
  ~AboutLauncher();
  AboutLauncher(const AboutLauncher&) = delete;
  AboutLauncher& operator=(const AboutLauncher&) = delete;

  // Shows the version window over `owner`, not modal: creates it (with its title and version
  // texts) when none is open, otherwise brings the open one to the front. Returns the window.
  AboutWindow* show(QWidget* owner);

  // The open version window, or nullptr.
  AboutWindow* window() const;

private:
  std::unique_ptr<Registry> ownRegistry_;
  SysInfoServices services_;
  OwnedWindow<AboutWindow> window_;
};

} // namespace spherion
