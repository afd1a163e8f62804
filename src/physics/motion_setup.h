#pragma once

namespace spherion {

struct SimState;
class ConfigObserver;

// Direction and velocity set-up: both directions become unit vectors (slot 0 their length),
// the velocity components follow from the speeds, and the observer, if any, is shown the
// whole parameter set. A zero direction (a sphere brought to rest) stays zero with length 0
// and gives zero velocity components.
void DV_set(SimState& s, ConfigObserver* observer);

} // namespace spherion
