#pragma once

#include "run_history.h"

#include <array>
#include <string>
#include <vector>

namespace spherion {

class EventLog;

// How well a run kept energy and momentum, in numbers: where rounding shows that the plots
// draw flat.
struct ConservationFigures {
  int collisions = 0;
  double energyChange = 0;   // largest change of the kinetic energy at a collision, relative
  double momentumChange = 0; // largest length of the change of momentum at a collision
  double energyDrift = 0;    // largest distance of the kinetic energy from its start, relative
};

ConservationFigures conservationFigures(const std::vector<RunSample>& samples, const EventLog& log);

// A figure as the graphs show it: `digits` significant digits at most, as printf's %g.
std::string figureText(double value, int digits = 6);

// The graphs' read-outs as the fields show them, in the core's language. The energy lost is
// told only for a run that is not elastic.
struct GraphReadouts {
  std::string energyChange, momentumChange, energyDrift;
  bool elastic = true;
  std::string lostLatest, lostTotal;
};

GraphReadouts graphReadouts(const std::vector<RunSample>& samples, const EventLog& log);

// What each plot shows, for a screen reader: what is plotted over which time, the latest
// values, and the events and conservation figures that belong to it.
std::array<std::string, 3> describePlots(const std::vector<RunSample>& samples,
                                         const EventLog& log);

} // namespace spherion
