#pragma once

namespace spherion {

// What the trace picture shows beyond the box and the spheres. It belongs to the window that
// shows the picture, never to the run: switching it changes no result.
enum class TraceArrows { None, Velocity, Momentum };
enum class TraceFrame { Box, CentreOfMass };

struct TraceViewOptions {
  TraceArrows arrows = TraceArrows::None;
  bool centreOfMass = false;          // the marker, with its velocity or the total momentum
  TraceFrame frame = TraceFrame::Box; // CentreOfMass: seen from the centre of mass, box moving

  friend bool operator==(const TraceViewOptions&, const TraceViewOptions&) = default;
};

} // namespace spherion
