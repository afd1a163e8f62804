#pragma once

#include <array>
#include <string>

namespace spherion {

// The ten parameter texts as typed, element k of a direction standing for its x, y, z. The
// defaults are the configuration window's texts at start-up.
struct ParameterTexts {
  std::string massA = "10.0", massB = "10.0";                          // txtMA, txtMB
  std::string speedA = "50.0", speedB = "30.0";                        // txtVA, txtVB
  std::array<std::string, 3> dirA{"1", "1", "1"}, dirB{"1", "1", "1"}; // txtDA, txtDB

  bool operator==(const ParameterTexts&) const = default;
};

} // namespace spherion
