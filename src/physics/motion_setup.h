#pragma once

namespace spherion {

struct SimState;

// Told after every set-up; the configuration read-out shows the parameters from it.
class SetUpObserver {
public:
  virtual ~SetUpObserver() = default;
  virtual void motionSetUp(const SimState& s) = 0;
};

// Direction and velocity set-up of each sphere: its direction becomes a unit vector (with its
// length kept), the velocity follows from the speed, and the observer, if any, is told once.
// A zero direction (a sphere brought to rest) stays zero with length 0 and gives a zero
// velocity.
void setUpMotion(SimState& s, SetUpObserver* observer);

} // namespace spherion
