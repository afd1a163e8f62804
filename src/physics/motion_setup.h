#pragma once

namespace spherion {

struct SimState;

// Told after every set-up; the configuration read-out shows the parameters from it.
class SetUpObserver {
public:
  virtual ~SetUpObserver() = default;
  virtual void motionSetUp(const SimState& s) = 0;
};

// Direction and velocity set-up: both directions become unit vectors (slot 0 their length),
// the velocity components follow from the speeds, and the observer, if any, is told. A zero
// direction (a sphere brought to rest) stays zero with length 0 and gives zero velocity
// components.
void setUpMotion(SimState& s, SetUpObserver* observer);

} // namespace spherion
