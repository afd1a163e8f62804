/*
 * Builds the graph window's text read-outs and spoken plot descriptions from the run's samples and
 * event log. conservationFigures joins the log's largest changes at collisions with the samples'
 * energy drift. graphReadouts turns these into field texts, adding the energy lost when the run is
 * inelastic. describePlots writes one description per plot, with every text translated and filled
 * by fillIn.
 */
#include "graph_description.h"

#include "axis_scale.h"
#include "core_text.h"
#include "event_log.h"
#include "float_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace spherion {

namespace {

// A value as a reader hears it: six digits at most, and rounding around zero said as 0.
std::string spoken(double value, double scale)
{
  // The scale is the plot's largest magnitude: with a scale of 200, any value within 2e-7 of zero
  // is said as 0, not as a noise figure such as -1.3e-8.
  if (std::abs(value) <= kRoundingFloor * scale)
    value = 0;
  return figureText(value, 6);
}

std::string seconds(double value)
{
  char text[400];
  // One place after the point, so a time of 12.345 s reads 12.3.
  return {text, writeFixed(text, text + sizeof text, value, 1)};
}

} // namespace

std::string figureText(double value, int digits)
{
  char text[64];
  // In printf's %g style: at six digits, 123456.7 gives 123457 and 1e-07 stays scientific.
  return {text, writeGeneral(text, text + sizeof text, value, digits)};
}

ConservationFigures conservationFigures(const std::vector<RunSample>& samples, const EventLog& log)
{
  const CollisionChanges changes = largestChanges(log);
  ConservationFigures out{changes.collisions, changes.relativeEnergy, changes.momentum, 0};
  if (samples.empty())
    return out;
  const double start = samples.front().energy;
  for (const RunSample& s : samples) {
    const double away = std::abs(s.energy - start);
    // Relative to the starting energy when that is non-zero, absolute otherwise. A start of 50 and
    // a sample at 50.01 give 2e-4; only the largest departure is kept.
    out.energyDrift = std::max(out.energyDrift, start != 0 ? away / std::abs(start) : away);
  }
  return out;
}

GraphReadouts graphReadouts(const std::vector<RunSample>& samples, const EventLog& log)
{
  GraphReadouts out;
  const ConservationFigures figures = conservationFigures(samples, log);
  if (!samples.empty())
    out.energyDrift = figureText(figures.energyDrift);
  // Without a collision the largest changes measure nothing, so both fields say so instead of
  // showing 0.
  if (figures.collisions == 0) {
    out.energyChange = out.momentumChange = SPHERION_TR("spherion::GraphsWindow", "no collision");
  } else {
    out.energyChange = figureText(figures.energyChange);
    out.momentumChange = figureText(figures.momentumChange);
  }
  out.elastic = log.restitution().elastic();
  // An elastic run leaves both loss texts empty.
  if (out.elastic)
    return out;
  double collisions = 0, walls = 0;
  for (const Collision& c : log.collisions())
    collisions += c.energyLost;
  for (const WallRebound& r : log.rebounds())
    walls += r.energyLost;
  out.lostLatest = log.collisions().empty() ? SPHERION_TR("EnergyLossRows", "no collision")
                                            : figureText(log.collisions().back().energyLost);
  //: The energy lost in all, then the parts lost at collisions and at the walls.
  out.lostTotal =
      fillIn(SPHERION_TR("EnergyLossRows", "%1 (collisions %2, walls %3)"),
             {figureText(collisions + walls), figureText(collisions), figureText(walls)});
  return out;
}

std::array<std::string, 3> describePlots(const std::vector<RunSample>& samples, const EventLog& log)
{
  if (samples.empty()) {
    const std::string none = SPHERION_TR("GraphDescription", "empty until a run starts");
    return {none, none, none};
  }
  const RunSample& now = samples.back();
  const std::string span =
      fillIn(SPHERION_TR("GraphDescription", "from 0 to %1 s"), {seconds(now.time)});
  const ConservationFigures figures = conservationFigures(samples, log);
  const std::string collisions = std::to_string(log.collisions().size());
  const std::string rebounds = std::to_string(log.rebounds().size());

  // The energy bounds start at the latest sample rather than at zero, so a run whose energy stays
  // far from zero still gets its true range.
  double speedScale = 0, energyLow = now.energy, energyHigh = now.energy, momentumScale = 0;
  for (const RunSample& s : samples) {
    speedScale = std::max({speedScale, s.speedA, s.speedB});
    energyLow = std::min(energyLow, s.energy);
    energyHigh = std::max(energyHigh, s.energy);
    momentumScale = std::max(momentumScale, s.momentumScale);
  }

  std::array<std::string, 3> out;
  out[0] = fillIn(
      SPHERION_TR("GraphDescription", "Speeds %1, in px per 1/3 s. Now speed A %2, speed B %3. %4 "
                                      "collisions."),
      {span, spoken(now.speedA, speedScale), spoken(now.speedB, speedScale), collisions});
  // Energies of 100 and 100.00000005 differ by less than 1e-9 of 100, so the energy is described
  // as constant rather than with two near-equal numbers.
  const double energyScale = std::max(std::abs(energyLow), std::abs(energyHigh));
  const std::string energyShape =
      energyHigh - energyLow <= kRoundingFloor * energyScale
          ? SPHERION_TR("GraphDescription", "constant but for rounding")
          : fillIn(SPHERION_TR("GraphDescription", "between %1 and %2"),
                   {spoken(energyLow, energyScale), spoken(energyHigh, energyScale)});
  out[1] = fillIn(SPHERION_TR("GraphDescription",
                              "Total kinetic energy %1: now %2, %3. Relative drift over the run "
                              "%4; largest relative change at a collision %5."),
                  {span, spoken(now.energy, energyScale), energyShape,
                   figureText(figures.energyDrift, 3), figureText(figures.energyChange, 3)});
  // All three components share the run's largest momentumScale, so a component within rounding of
  // zero is spoken as 0.
  out[2] = fillIn(SPHERION_TR("GraphDescription",
                              "Total momentum %1: now x %2, y %3, z %4. %5 wall rebounds, %6 "
                              "collisions; largest change at a collision %7."),
                  {span, spoken(now.momentum.x, momentumScale),
                   spoken(now.momentum.y, momentumScale), spoken(now.momentum.z, momentumScale),
                   rebounds, collisions, figureText(figures.momentumChange, 3)});
  return out;
}

} // namespace spherion
