#pragma once

#include "swept_contact.h"

namespace spherion {

struct SimState;
class SetUpObserver;

// At coordinates so large that the radii are lost to rounding (a centre near 1e18), the two
// contact points can coincide: there is no line of centres to collide along, and the step
// goes on as one without contact rather than divide 0 by 0.
bool hasLineOfCentres(const ContactResult& contact);

// Elastic response of both spheres at their contact positions: both put there, the collision
// frame, the exchange along its normal, then the new speeds and directions and their set-up.
void resolveImpact(SimState& s, const ContactResult& contact, SetUpObserver* observer);

} // namespace spherion
