#pragma once

#include "pixels.h"

#include <optional>
#include <string>

namespace spherion {

struct SimState;

// Why the spheres cannot start where they stand.
struct StartPlaceProblem {
  enum class Kind { OutsideA, OutsideB, Overlap };
  Kind kind = Kind::OutsideA;
  PixelPoint centre{}; // of the sphere outside the box
  double reach = 0;    // how far from the middle that centre may lie on each axis
  double apart = 0;    // how far apart the centres must be, when they overlap
  double distance = 0; // and how far apart they are
};

// Whether a run can start from the centres in the state: each sphere wholly inside the box and
// the two apart, with the box and the radii the run uses. Touching a wall or the other sphere
// is allowed, within a margin of rounding, so that places a run has left the spheres in (a
// contact, a rebound) still pass.
std::optional<StartPlaceProblem> checkStartPlaces(const SimState& s);

// The problem in English, as the batch tool prints it: "sphere A's centre (1000, 0, 0) ...".
std::string describeStartPlaceProblem(const StartPlaceProblem& problem);

// A coordinate as its shortest text that reads back as the same double.
std::string shortestNumber(double value);

} // namespace spherion
