#pragma once

#include "swept_contact.h"

#include <array>
#include <string>

namespace spherion {

struct SimState;

// What the status window's refresh writes: elapsed time, the counters and both centres.
struct StatusTexts {
  std::string txtET, txtCTAB;
  std::array<std::string, 3> txtCTA, txtCTB, txtCOA, txtCOB;
};

StatusTexts statusTexts(const SimState& s);

// The collision coordinate fields after a sphere-sphere collision.
struct ContactTexts {
  std::array<std::string, 3> txtCOABA, txtCOABB;
};

ContactTexts contactTexts(const ContactResult& contact);

} // namespace spherion
