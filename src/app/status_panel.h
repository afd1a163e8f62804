#pragma once

#include "owned_window.h"
#include "run_host.h"

#include <functional>

namespace spherion {

struct SimState;
class StatusWindow;

// The status window as both kinds of run use it: made when a run first shows the state, and
// gone when it closes. Its "close" and its frame's close are both a request to `closeAsked`.
class StatusPanel final : public StatusDisplay {
public:
  StatusPanel(const SimState& state, std::function<void()> closeAsked);

  // The window while a run has it open, otherwise null.
  StatusWindow* window() const { return window_.get(); }

  void refreshStatus() override;
  void showStatus() override;
  void closeStatus() override;
  void showContacts(const ContactResult& contact) override;

private:
  const SimState& state_;
  std::function<void()> closeAsked_;
  OwnedWindow<StatusWindow> window_;
};

} // namespace spherion
