#pragma once

#include "pixels.h"

namespace spherion {

// Outcome of the swept-sphere test; callers only ask whether it is None.
enum class Contact {
  None = -1,    // no contact in this step (or no relative motion, or first contact outside,
                // or touching at the start while sliding past)
  Grazing = 0,  // one double root inside the step, after its start
  Crossing = 1, // two roots, the first inside the step
};

// One sphere's move through a step: uniform, from `from` to `to`. The centres are read where
// they stand: the test runs every step, and copying them showed in a batch run's time.
struct SweptPath {
  Pixels radius;
  const PixelPoint& from;
  const PixelPoint& to;
};

struct SweptPair {
  SweptPath a, b;
};

struct ContactResult {
  Contact contact = Contact::None;
  double tIn = -1;  // fraction of the step at first touch
  double tOut = -1; // fraction where the spheres would part again (may exceed 1)
  PixelPoint contactA{-1, -1, -1}, contactB{-1, -1, -1}; // centres at tIn
  PixelPoint leaveA{-1, -1, -1}, leaveB{-1, -1, -1};     // centres at tOut
  bool touched() const { return contact != Contact::None; }
};

// Whether the two spheres touch within the step, and where. Pure: it touches nothing else.
ContactResult sweptContact(const SweptPair& paths);

// Spheres that already overlap as the step begins and close in on each other through it, as a
// contact at its very start; nothing for any others. The swept test finds no first touch
// inside such a step.
ContactResult overlapAtStart(const SweptPair& paths);

} // namespace spherion
