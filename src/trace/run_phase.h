#pragma once

#include <optional>

namespace spherion {

// Where the program stands between runs and within one. Exactly one phase holds at any
// time; the run controller owns it, and every button's state follows from it alone.
enum class RunPhase {
  Idle,
  AnimatedRunning,
  AnimatedPaused,
  CollisionView,
  BatchRunning,
  BatchFinished,
};

// The trace window's buttons in a phase; "stop" reads "resume" while the run is paused.
struct TraceControls {
  bool stopEnabled = false;
  bool stopReadsResume = false;
  bool endEnabled = false;
  bool quitEnabled = false;

  bool operator==(const TraceControls&) const = default;
};

// What a phase asks of every control of the program. A batch run leaves the trace window
// as it is, so its phases carry no trace controls.
struct PhaseControls {
  bool configButtonsEnabled = false; // "start", "quit", "version", "help", the simulation button
  std::optional<TraceControls> trace;
  bool timerRunning = false;
  bool statusCloseEnabled = false;
  // Opening and saving a scenario: a scenario replaces the fields and the spheres' places,
  // which a run owns meanwhile.
  bool scenarioActionsEnabled = false;
  // Opening the replay: only while the run holds still, so its record does not change under
  // it. Leaving these phases closes the replay.
  bool replayEnabled = false;
};

PhaseControls controlsFor(RunPhase phase);

// Whether "end" (or the trace window's frame) may end the animated run.
constexpr bool animatedRunEndable(RunPhase phase)
{
  return phase == RunPhase::AnimatedRunning || phase == RunPhase::AnimatedPaused;
}

const char* phaseName(RunPhase phase);

} // namespace spherion
