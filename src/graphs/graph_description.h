#pragma once

#include "run_history.h"

#include <QString>

#include <array>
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

// What each plot shows, for a screen reader: what is plotted over which time, the latest
// values, and the events and conservation figures that belong to it.
std::array<QString, 3> describePlots(const std::vector<RunSample>& samples, const EventLog& log);

} // namespace spherion
