#include "batch_display.h"

#include "status_window.h"

namespace spherion {

BatchDisplay::BatchDisplay(ConfigObserver& config, StatusWindow& status)
    : config_(config), status_(status)
{}

void BatchDisplay::afterImpact(const SimState&, const ContactResult& contact)
{
  contact_ = contact;
}

void BatchDisplay::finish(const SimState& s)
{
  if (setUpSeen_)
    config_.showConfig(configValuesWithAngles(s));
  // Every hook comes at the very end of a step, so the state as the run leaves it is what
  // the refresh after its last step would have shown.
  status_.showState(s);
  if (contact_)
    status_.showContacts(*contact_);
}

} // namespace spherion
