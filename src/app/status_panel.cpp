/*
 * Makes the status window on the first refresh and drops it on close. Showing it and updating its
 * contacts do nothing while no window exists.
 */
#include "status_panel.h"

#include "status_window.h"

namespace spherion {

StatusPanel::StatusPanel(const SimState& state, std::function<void()> closeAsked)
    : state_(state), closeAsked_(std::move(closeAsked))
{}

void StatusPanel::refreshStatus()
{
  // The signals are connected only when the window is made, so each click reaches closeAsked_
  // once.
  if (!window_) {
    StatusWindow& w = window_.adopt(new StatusWindow);
    QObject::connect(&w, &StatusWindow::closeClicked, &w, [this] { closeAsked_(); });
    // A close through the frame means "close" once the batch run has finished.
    QObject::connect(&w, &ProgramWindow::closeRequested, &w, [this] { closeAsked_(); });
  }
  window_->showState(state_);
}

void StatusPanel::showStatus()
{
  if (window_)
    window_->show();
}

void StatusPanel::closeStatus()
{
  window_.close();
}

void StatusPanel::showContacts(const ContactResult& contact)
{
  if (window_)
    window_->showContacts(contact);
}

} // namespace spherion
