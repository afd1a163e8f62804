#pragma once

#include "palette.h"
#include "sphere.h"

#include <array>

namespace spherion {

struct SimState;

// What one frame of the trace view shows, as numbers in the surface's pixels (origin top
// left, y downward, 2 x traceHalf square): the desktop paints it with Qt, the WebAssembly
// module hands it to a browser.

// The central perspective, seen from the +z side: a point at depth z is scaled about the
// centre by this, 1 at the near wall (its square is the surface's edge), 0.75 mid-box and
// 0.5 at the far wall.
double perspectiveScale(double traceHalf, double z);

struct SurfacePoint {
  double x = 0, y = 0;
};

// The box, dotted in kTraceLineColour: the far wall and the section at z = 0 as rectangles
// from opposite corners, then the four edges along z from the near wall's corners.
struct TraceBox {
  std::array<SurfacePoint, 2> farWall, midSection;
  std::array<std::array<SurfacePoint, 2>, 4> edges;
};
TraceBox traceBox(double traceHalf);

// One sphere as a filled circle, outlined in kTraceLineColour.
struct TraceDisc {
  SphereId sphere = SphereId::A;
  SurfacePoint centre;
  double radius = 0;
  PaletteColour fill = PaletteColour::Black;
};

inline constexpr PaletteColour kTraceLineColour = PaletteColour::BrightWhite;

// Both spheres in the order they are painted, the farther first (at equal depth B covers A),
// coloured by what the last step did to them: yellow after a collision, light cyan after a
// z wall, else A light blue and B light red.
std::array<TraceDisc, 2> traceDiscs(const SimState& s);

} // namespace spherion
