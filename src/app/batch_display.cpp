#include "batch_display.h"

#include "status_window.h"

namespace spherion {

BatchDisplay::BatchDisplay(ConfigObserver& config, StatusWindow& status)
    : config_(config), status_(status)
{}

void BatchDisplay::afterWalls(SimState& s)
{
  status_.showState(s);
}

void BatchDisplay::afterImpact(SimState& s, const ContactResult& contact)
{
  status_.showState(s);
  status_.showContacts(contact);
}

} // namespace spherion
