#include "start_places.h"

#include "core_text.h"

#include "sim_state.h"

#include <charconv>
#include <cmath>

namespace spherion {

namespace {

// Rounding in a run's contacts and rebounds leaves a sphere a few ulps past a wall or into the
// other sphere; far below anything the views can show.
constexpr double kRoundingMargin = 1e-9;

bool inside(const MagVector& pos, double reach)
{
  for (int k = 1; k <= 3; ++k)
    if (!(std::fabs(pos[k]) <= reach)) // false for NaN too
      return false;
  return true;
}

Point3 pointOf(const MagVector& pos)
{
  return {pos[1], pos[2], pos[3]};
}

} // namespace

std::optional<StartPlaceProblem> checkStartPlaces(const SimState& s)
{
  const double margin = kRoundingMargin * s.traceHalf;
  const double reachA = s.traceHalf - s.radiusA, reachB = s.traceHalf - s.radiusB;
  if (!inside(s.posA, reachA + margin))
    return StartPlaceProblem{StartPlaceProblem::Kind::OutsideA, pointOf(s.posA), reachA, 0, 0};
  if (!inside(s.posB, reachB + margin))
    return StartPlaceProblem{StartPlaceProblem::Kind::OutsideB, pointOf(s.posB), reachB, 0, 0};
  const double apart = s.radiusA + s.radiusB;
  const double distance =
      std::hypot(s.posA[1] - s.posB[1], s.posA[2] - s.posB[2], s.posA[3] - s.posB[3]);
  if (distance < apart * (1 - kRoundingMargin))
    return StartPlaceProblem{StartPlaceProblem::Kind::Overlap, {}, 0, apart, distance};
  return std::nullopt;
}

std::string shortestNumber(double value)
{
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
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
                {sphere, shortestNumber(p.centre[0]), shortestNumber(p.centre[1]),
                 shortestNumber(p.centre[2]), shortestNumber(-p.reach), shortestNumber(p.reach)});
}

} // namespace spherion
