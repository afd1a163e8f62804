#pragma once

#include "swept_contact.h"

namespace spherion {

struct SimState;
class SetUpObserver;

// At coordinates so large that the radii are lost to rounding (a centre near 1e18), the two
// contact points can coincide: there is no line of centres to collide along, and the step
// goes on as one without contact rather than divide 0 by 0.
bool hasLineOfCentres(const ContactResult& contact);

// Restitution below 1 can leave the spheres touching with no speed along the line of centres
// but rounding's. A contact found at the start of the next step would then be resolved again
// and again, each time putting them back where they stood, and they would never move on.
// Closing slower than a billionth of their speeds they only touch, and slide on as the
// touching rule lets elastic spheres do. An elastic run never asks: its collisions are the
// program's as they always were.
bool closesAlongLine(const SimState& s, const ContactResult& contact);

// The response of both spheres at their contact positions: both put there, the collision
// frame, the exchange along its normal (elastic unless the run's restitution is below 1),
// then the new speeds and directions and their set-up.
void resolveImpact(SimState& s, const ContactResult& contact, SetUpObserver* observer);

} // namespace spherion
