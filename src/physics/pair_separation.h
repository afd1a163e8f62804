#pragma once

namespace spherion {

struct SimState;

// Spheres that an inelastic collision left moving on together can end a step overlapping: the
// wall put the one in front back to where it reached the wall while the other went its whole
// step. Left so, the overlap would grow with every such step until one passed through the
// other. They are moved apart along the line of centres until they just touch, the centre of
// mass staying where it is, except that neither is pushed through a wall: what one cannot
// take, the other does. Velocities are not touched. Spheres that do not overlap, or whose
// centres coincide (no line to part along), are left as they are.
void separateOverlap(SimState& s);

} // namespace spherion
