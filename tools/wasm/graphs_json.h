#pragma once

#include <nlohmann/json.hpp>

namespace spherion {

class EventLog;
class RunHistory;

// The graphs of a run as the page draws them, in the core's language:
//   plots         the three plots (speeds, energy, momentum), each with
//                 time, value   an axis: min, max, ticks and their labels
//                 lines         each line's points as [t0, v0, t1, v1, ...], drawn straight
//                 collisions    the times of the collision markers
//                 rebounds      the times of the wall-rebound markers (the momentum plot)
//   readouts      energyChange, momentumChange, energyDrift, elastic, lostLatest, lostTotal
//   descriptions  what each plot shows, for a screen reader
//   samples       how many samples the plots hold
nlohmann::ordered_json graphsJson(const RunHistory& history, const EventLog& log);

} // namespace spherion
