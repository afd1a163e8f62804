/*
 * Maps each RunPhase to the state every control should take, and gives each phase a readable name.
 */
#include "run_phase.h"

namespace spherion {

PhaseControls controlsFor(RunPhase phase)
{
  switch (phase) {
  case RunPhase::Idle:
    // The trace window is on its way out: everything in it off, the caption reset.
    return {.configButtonsEnabled = true,
            .trace = TraceControls{},
            .timerRunning = false,
            .scenarioActionsEnabled = true};
  // Scenario actions and replay stay off by default while the timer drives steps.
  case RunPhase::AnimatedRunning:
    return {.configButtonsEnabled = false,
            .trace = TraceControls{.stopEnabled = true, .endEnabled = true, .quitEnabled = true},
            .timerRunning = true};
  // The timer is off while paused, and the replay may open because the record holds still.
  case RunPhase::AnimatedPaused:
    return {.configButtonsEnabled = false,
            .trace = TraceControls{.stopEnabled = true,
                                   .stopReadsResume = true,
                                   .endEnabled = true,
                                   .quitEnabled = true},
            .replayEnabled = true};
  case RunPhase::CollisionView:
    // Only "quit" may leave the run while the view holds it; the view's "close" resumes it.
    return {.configButtonsEnabled = false,
            .trace = TraceControls{.quitEnabled = true},
            .replayEnabled = true};
  // All defaults: every control off, with no trace controls, so the trace window is left
  // untouched.
  case RunPhase::BatchRunning: return {};
  case RunPhase::BatchFinished:
    // The status window's close button is the only way out of a finished batch run.
    return {.configButtonsEnabled = false,
            .trace = std::nullopt,
            .timerRunning = false,
            .statusCloseEnabled = true,
            .replayEnabled = true};
  }
  // Reached only for a value outside the enumerators, which gets all controls off.
  return {};
}

const char* phaseName(RunPhase phase)
{
  switch (phase) {
  case RunPhase::Idle: return "Idle";
  case RunPhase::AnimatedRunning: return "Animated run, running";
  case RunPhase::AnimatedPaused: return "Animated run, paused";
  case RunPhase::CollisionView: return "Collision view";
  case RunPhase::BatchRunning: return "Batch run, running";
  case RunPhase::BatchFinished: return "Batch run, finished";
  }
  return "?";
}

} // namespace spherion
