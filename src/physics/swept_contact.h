#pragma once

#include "mag_vector.h"

namespace spherion {

// Outcome of the swept-sphere test; callers only ask whether it is None.
enum class Contact {
  None = -1,    // no contact in this step (or no relative motion, or first contact outside,
                // or touching at the start while sliding past)
  Grazing = 0,  // one double root inside the step, after its start
  Crossing = 1, // two roots, the first inside the step
};

struct ContactResult {
  Contact contact = Contact::None;
  double tIn = -1;  // fraction of the step at first touch
  double tOut = -1; // fraction where the spheres would part again (may exceed 1)
  Point3 contactA{-1, -1, -1}, contactB{-1, -1, -1}; // centres at tIn
  Point3 leaveA{-1, -1, -1}, leaveB{-1, -1, -1};     // centres at tOut
  bool touched() const { return contact != Contact::None; }
};

// Whether spheres of radii rA and rB, moving uniformly from a0 to a1 and from b0 to b1
// (slots 1 to 3), touch within the step, and where. Pure: it touches nothing else.
ContactResult sweptContact(double rA, double rB, const MagVector& a0, const MagVector& a1,
                           const MagVector& b0, const MagVector& b1);

} // namespace spherion
