/*
 * Checks whether the spheres may start where they stand, and turns a failed check into an English
 * message. checkStartPlaces tests sphere A's centre against the box, then B's, then the distance
 * between the centres, and returns the first problem it finds. describeStartPlaceProblem formats
 * that problem with shortestNumber, so each number in the message reads back as the same double.
 */
#include "start_places.h"

#include "core_text.h"
#include "float_text.h"
#include "portable_math.h"
#include "sim_state.h"

#include <cmath>

namespace spherion {

namespace {

// Rounding in a run's contacts and rebounds leaves a sphere a few ulps past a wall or into the
// other sphere; far below anything the views can show.
constexpr double kRoundingMargin = 1e-9;

// A centre passes only when each of its three coordinates lies within [-reach, reach].
bool inside(const PixelPoint& pos, double reach)
{
  for (Axis axis : kAxes)
    if (!(std::fabs(pos[axis]) <= reach)) // false for NaN too
      return false;
  return true;
}

} // namespace

std::optional<StartPlaceProblem> checkStartPlaces(const SimState& s)
{
  // The margin is a fixed fraction of the box's half side: with traceHalf 222.5 it is about
  // 2.2e-7.
  const double margin = kRoundingMargin * s.traceHalf;
  using Kind = StartPlaceProblem::Kind;
  for (const auto& [id, outside] :
       {std::pair{SphereId::A, Kind::OutsideA}, {SphereId::B, Kind::OutsideB}}) {
    const Sphere& sphere = s.sphere(id);
    // A sphere touches a wall when its centre is traceHalf - r from the middle, so traceHalf 222.5
    // and radius 20 give a reach of 202.5.
    const double reach = s.traceHalf - sphere.radius;
    // The margin widens only the test; the problem keeps the bare reach, which is the range the
    // message states.
    if (!inside(sphere.position, reach + margin))
      return StartPlaceProblem{outside, sphere.position, reach, 0, 0};
  }
  const double apart = s.a().radius + s.b().radius;
  const Vec3 d = s.a().position - s.b().position;
  const double distance = portable::hypot(d.x, d.y, d.z);
  // The required distance shrinks by a relative margin, so spheres left in contact with a few ulps
  // of overlap still pass.
  if (distance < apart * (1 - kRoundingMargin))
    return StartPlaceProblem{StartPlaceProblem::Kind::Overlap, {}, 0, apart, distance};
  return std::nullopt;
}

std::string shortestNumber(double value)
{
  char text[32];
  return std::string(text, writeShortest(text, text + sizeof text, value));
}

std::string describeStartPlaceProblem(const StartPlaceProblem& p)
{
  if (p.kind == StartPlaceProblem::Kind::Overlap)
    return fillIn(
        SPHERION_TR("StartPlaces", "the spheres overlap: their centres are %1 apart, less than %2"),
        {shortestNumber(p.distance), shortestNumber(p.apart)});
  const char* sphere = p.kind == StartPlaceProblem::Kind::OutsideA ? "A" : "B";
  return fillIn(SPHERION_TR("StartPlaces",
                            "sphere %1 at (%2, %3, %4) is not wholly inside the box: each "
                            "coordinate of its centre must lie from %5 to %6"),
                {sphere, shortestNumber(p.centre.x), shortestNumber(p.centre.y),
                 shortestNumber(p.centre.z), shortestNumber(-p.reach), shortestNumber(p.reach)});
}

} // namespace spherion
