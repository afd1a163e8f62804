#include "trace_overlay.h"

#include "sim_state.h"
#include "totals.h"

#include <algorithm>
#include <cmath>

namespace spherion {

namespace {

// cos and sin of 25 degrees, the barbs' angle to the shaft.
constexpr double kBarbCos = 0.90630778703664994;
constexpr double kBarbSin = 0.42261826174069944;

double totalMass(const SimState& s)
{
  return s.a().mass + s.b().mass;
}

TraceArrow arrowOf(const SimState& s, ArrowOwner owner, const Vec3& tail, const Vec3& vector,
                   PaletteColour colour)
{
  TraceArrow arrow;
  arrow.owner = owner;
  arrow.vector = vector;
  arrow.tail = projectToTrace(s.traceHalf, tail);
  arrow.tip = projectToTrace(s.traceHalf, tail + vector);
  arrow.barbs = arrowBarbs(arrow.tail, arrow.tip);
  arrow.colour = colour;
  return arrow;
}

} // namespace

// Before the first input check the masses are 0: the box centre then, at rest.
Vec3 centreOfMass(const SimState& s)
{
  if (!(totalMass(s) > 0))
    return {};
  return (s.a().position * s.a().mass + s.b().position * s.b().mass) / totalMass(s);
}

Vec3 centreOfMassVelocity(const SimState& s)
{
  if (!(totalMass(s) > 0))
    return {};
  return (s.a().velocity * s.a().mass + s.b().velocity * s.b().mass) / totalMass(s);
}

Vec3 frameShift(const SimState& s, TraceFrame frame)
{
  return frame == TraceFrame::CentreOfMass ? centreOfMass(s) : Vec3{};
}

SurfacePoint projectToTrace(double traceHalf, const Vec3& p)
{
  const double f = perspectiveScale(traceHalf, p.z);
  return {traceHalf + p.x * f, traceHalf - p.y * f};
}

MovingTraceBox shiftedTraceBox(double traceHalf, const Vec3& shift)
{
  const double h = traceHalf;
  const auto at = [&](double x, double y, double z) {
    return projectToTrace(h, Vec3{x, y, z} - shift);
  };
  MovingTraceBox moving;
  moving.nearWall = {at(-h, h, h), at(h, -h, h)};
  moving.box.farWall = {at(-h, h, -h), at(h, -h, -h)};
  moving.box.midSection = {at(-h, h, 0), at(h, -h, 0)};
  moving.box.edges = {{{at(-h, h, h), at(-h, h, -h)},
                       {at(-h, -h, h), at(-h, -h, -h)},
                       {at(h, h, h), at(h, h, -h)},
                       {at(h, -h, h), at(h, -h, -h)}}};
  return moving;
}

std::array<TraceDisc, 2> shiftedTraceDiscs(const SimState& s, const Vec3& shift)
{
  std::array<TraceDisc, 2> discs = traceDiscs(s);
  for (TraceDisc& disc : discs) {
    const Sphere& sphere = s.sphere(disc.sphere);
    const Vec3 centre = sphere.position - shift;
    disc.centre = projectToTrace(s.traceHalf, centre);
    disc.radius = sphere.radius * perspectiveScale(s.traceHalf, centre.z);
  }
  return discs;
}

// One scale for both spheres and the whole run. No sphere can move faster than if it held all
// the kinetic energy E, sqrt(2E/m), nor carry more momentum than sqrt(2mE); the larger of the
// two spheres' bounds is drawn kArrowReach of the box's half side long, so no arrow of the run
// outgrows that. E is the energy the run started with, which no step increases, so the scale
// holds for the whole run, inelastic or not: an arrow's length always means the same speed.
// A state never set up as a motion has only its present energy to go by.
double arrowScale(const SimState& s, TraceArrows arrows)
{
  const double energy = std::max(s.startEnergy, totalsOf(s).energy);
  if (!(energy > 0))
    return 0;
  const double lighter = std::min(s.a().mass, s.b().mass);
  const double heavier = std::max(s.a().mass, s.b().mass);
  const double bound = arrows == TraceArrows::Momentum ? std::sqrt(2 * heavier * energy)
                                                       : std::sqrt(2 * energy / lighter);
  return kArrowReach * s.traceHalf / bound;
}

TraceOverlay traceOverlay(const SimState& s, const TraceViewOptions& options)
{
  TraceOverlay overlay;
  if (options.arrows == TraceArrows::None && !options.centreOfMass)
    return overlay;
  const bool momentum = options.arrows == TraceArrows::Momentum;
  const double k = arrowScale(s, momentum ? TraceArrows::Momentum : TraceArrows::Velocity);
  const Vec3 shift = frameShift(s, options.frame);
  // Velocities as the frame sees them: less the centre of mass's in its own frame.
  const Vec3 frameVelocity =
      options.frame == TraceFrame::CentreOfMass ? centreOfMassVelocity(s) : Vec3{};
  const auto quantity = [&](const Vec3& velocity, double mass) {
    const Vec3 v = velocity - frameVelocity;
    return momentum ? v * mass : v;
  };

  if (options.arrows != TraceArrows::None) {
    const Sphere& a = s.a();
    const Sphere& b = s.b();
    overlay.arrows.push_back(arrowOf(s, ArrowOwner::A, a.position - shift,
                                     quantity(a.velocity, a.mass) * k, PaletteColour::LightBlue));
    overlay.arrows.push_back(arrowOf(s, ArrowOwner::B, b.position - shift,
                                     quantity(b.velocity, b.mass) * k, PaletteColour::LightRed));
  }
  if (options.centreOfMass) {
    const Vec3 centre = centreOfMass(s) - shift;
    overlay.marker = projectToTrace(s.traceHalf, centre);
    // In its own frame the centre of mass stands still.
    if (options.frame == TraceFrame::Box)
      overlay.arrows.push_back(arrowOf(s, ArrowOwner::CentreOfMass, centre,
                                       quantity(centreOfMassVelocity(s), totalMass(s)) * k,
                                       kCentreOfMassColour));
  }
  return overlay;
}

std::array<SurfacePoint, 2> arrowBarbs(const SurfacePoint& tail, const SurfacePoint& tip)
{
  const double dx = tail.x - tip.x, dy = tail.y - tip.y;
  const double len = std::hypot(dx, dy);
  if (len < 1)
    return {tip, tip};
  const double barb = std::min(kArrowBarb, 0.4 * len);
  const double ux = dx / len * barb, uy = dy / len * barb;
  return {
      SurfacePoint{tip.x + ux * kBarbCos - uy * kBarbSin, tip.y + ux * kBarbSin + uy * kBarbCos},
      SurfacePoint{tip.x + ux * kBarbCos + uy * kBarbSin, tip.y - ux * kBarbSin + uy * kBarbCos}};
}

} // namespace spherion
