#pragma once

#include "palette.h"
#include "swept_contact.h"
#include "trace_words.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace spherion {
struct SimState;
}

namespace spherion::web {

// A palette colour as CSS writes it: "#rrggbb".
std::string cssColour(PaletteColour colour);

// The trace view's box for a browser: its size, line colour and lines (traceBox).
nlohmann::ordered_json boxJson(double traceHalf);

// What an animated run's read-outs remember between frames: the trace's words, and the
// latest sphere-sphere contact, whose centres the status window keeps showing.
struct RunReadouts {
  TraceWords words;
  std::optional<ContactResult> lastContact;
};

// One frame of an animated run for a browser: the step and collision counts, whether the
// last step ended in a collision, both centres as the core holds them and the discs as the
// trace view paints them (traceDiscs), colours as "#rrggbb"; the status and configuration
// windows' texts in the tool's JSON ("status", "config") and the trace in words ("words").
nlohmann::ordered_json frameJson(const SimState& s, RunReadouts& readouts);

} // namespace spherion::web
