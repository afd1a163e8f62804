#pragma once

#include <string>

namespace spherion::testing {

// The text of the model file the program ships.
std::string shippedModel();

} // namespace spherion::testing
