#pragma once

#include "trace_picture.h"
#include "trace_view_options.h"
#include "vec3.h"

#include <array>
#include <optional>
#include <vector>

namespace spherion {

// The arrows and the centre of mass over the trace picture, and the frame it is seen from, as
// numbers in the surface's pixels like the rest of trace_picture.h.

// Mass-weighted mean of the centres and of the velocities.
Vec3 centreOfMass(const SimState& s);
Vec3 centreOfMassVelocity(const SimState& s);

// What every position is drawn less: nothing in the box's frame, the centre of mass's place
// (measured from the box centre) in its own frame.
Vec3 frameShift(const SimState& s, TraceFrame frame);

// The picture's perspective applied to a point of the box (origin at its centre).
SurfacePoint projectToTrace(double traceHalf, const Vec3& p);

// The box as traceBox draws it, with every corner moved by -shift before the perspective, and
// its near wall, which then no longer lies on the surface's edge.
struct MovingTraceBox {
  TraceBox box;
  std::array<SurfacePoint, 2> nearWall;
};
MovingTraceBox shiftedTraceBox(double traceHalf, const Vec3& shift);
// The spheres as traceDiscs draws them, at their centres less shift.
std::array<TraceDisc, 2> shiftedTraceDiscs(const SimState& s, const Vec3& shift);

// The longest arrow a run can have, as a part of the box's half side.
inline constexpr double kArrowReach = 0.5;

// Box pixels per unit of the shown quantity (px/s for velocity, mass * px/s for momentum),
// 0 when nothing moves.
double arrowScale(const SimState& s, TraceArrows arrows);

enum class ArrowOwner { A, B, CentreOfMass };

// One arrow: the shaft from tail to tip and two barbs back from the tip, all projected.
// `vector` is the arrow in the box's units before the perspective (scale times the quantity).
struct TraceArrow {
  ArrowOwner owner = ArrowOwner::A;
  Vec3 vector{};
  SurfacePoint tail, tip;
  std::array<SurfacePoint, 2> barbs;
  PaletteColour colour = PaletteColour::BrightWhite;
};

inline constexpr PaletteColour kCentreOfMassColour = PaletteColour::LightGreen;
inline constexpr double kCentreOfMassMarkerRadius = 4; // pixels, a ring
inline constexpr double kArrowBarb = 7;                // pixels, at most

struct TraceOverlay {
  std::vector<TraceArrow> arrows; // A, B, then the centre of mass's, as switched on
  std::optional<SurfacePoint> marker;
};

// The arrows and the marker of the options for this state; empty for the default options.
TraceOverlay traceOverlay(const SimState& s, const TraceViewOptions& options);

// Two barbs back from `tip` along the line from `tail`, each at most kArrowBarb long and at
// most 40 % of the line; both at the tip for a line shorter than a pixel.
std::array<SurfacePoint, 2> arrowBarbs(const SurfacePoint& tail, const SurfacePoint& tip);

} // namespace spherion
