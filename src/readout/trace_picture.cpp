/*
 * Computes the trace view's geometry in surface pixels: the perspective factor, the fixed box
 * outline and the two sphere discs. A point is scaled about the surface centre by
 * perspectiveScale, and its y is negated because the surface's y runs downward.
 */
#include "trace_picture.h"

#include "sim_state.h"

namespace spherion {

namespace {

TraceDisc discOf(const SimState& s, SphereId id, PaletteColour fill)
{
  const Sphere& sphere = s.sphere(id);
  const PixelPoint& pos = sphere.position;
  const double f = perspectiveScale(s.traceHalf, pos.z);
  return {id, {s.traceHalf + pos.x * f, s.traceHalf - pos.y * f}, sphere.radius * f, fill};
}

} // namespace

double perspectiveScale(double traceHalf, double z)
{
  // The scale is 0 at z = -3h, so the near wall z = h gives 4h/4h = 1 and the far wall z = -h
  // gives 2h/4h = 0.5.
  const double depthOrigin = traceHalf * -3;
  const double depthSpan = traceHalf * 4;
  return (z - depthOrigin) / depthSpan;
}

TraceBox traceBox(double traceHalf)
{
  const auto at = [traceHalf](double fx, double fy) {
    return SurfacePoint{fx * traceHalf, fy * traceHalf};
  };
  return {{at(0.5, 0.5), at(1.5, 1.5)},
          {at(0.25, 0.25), at(1.75, 1.75)},
          {{{at(0, 0), at(0.5, 0.5)},
            {at(0, 2), at(0.5, 1.5)},
            {at(2, 0), at(1.5, 0.5)},
            {at(2, 2), at(1.5, 1.5)}}}};
}

std::array<TraceDisc, 2> traceDiscs(const SimState& s)
{
  PaletteColour fillA = s.a().zWallFlag ? PaletteColour::LightCyan : PaletteColour::LightBlue;
  PaletteColour fillB = s.b().zWallFlag ? PaletteColour::LightCyan : PaletteColour::LightRed;
  // A collision overrides the z-wall colour of both spheres.
  if (s.hitFlagAB)
    fillA = fillB = PaletteColour::Yellow;
  const TraceDisc a = discOf(s, SphereId::A, fillA);
  const TraceDisc b = discOf(s, SphereId::B, fillB);
  if (s.a().position.z <= s.b().position.z)
    return {a, b};
  return {b, a};
}

} // namespace spherion
