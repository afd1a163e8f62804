#pragma once

#include <nlohmann/json.hpp>

namespace spherion {
struct SimState;
}

namespace spherion::web {

// The trace view's box for a browser: its size, line colour and lines (traceBox).
nlohmann::ordered_json boxJson(double traceHalf);

// One frame of an animated run for a browser: the step and collision counts, whether the
// last step ended in a collision, both centres as the core holds them and the discs as the
// trace view paints them (traceDiscs), colours as "#rrggbb".
nlohmann::ordered_json frameJson(const SimState& s);

} // namespace spherion::web
