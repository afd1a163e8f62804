// The button protocol: what every phase asks of every control, as one table.
#include "run_phase.h"

#include <gtest/gtest.h>

namespace spherion {
namespace {

struct PhaseCase {
  RunPhase phase;
  PhaseControls controls;
};

// The columns: the configuration window's run buttons, the trace window's buttons (none: a
// batch run leaves them as they are), the timer, the status window's "close", the scenario
// actions, the replay: only a run that holds still may be replayed, and none before it ran.
const PhaseCase kCases[] = {
    {RunPhase::Idle, {true, TraceControls{}, false, false, true, false}},
    {RunPhase::AnimatedRunning,
     {false, TraceControls{.stopEnabled = true, .endEnabled = true, .quitEnabled = true}, true,
      false, false, false}},
    {RunPhase::AnimatedPaused,
     {false,
      TraceControls{
          .stopEnabled = true, .stopReadsResume = true, .endEnabled = true, .quitEnabled = true},
      false, false, false, true}},
    {RunPhase::CollisionView,
     {false, TraceControls{.quitEnabled = true}, false, false, false, true}},
    {RunPhase::BatchRunning, {false, std::nullopt, false, false, false, false}},
    {RunPhase::BatchFinished, {false, std::nullopt, false, true, false, true}},
};

TEST(RunPhaseTest, EveryPhaseSetsEveryControl)
{
  for (const PhaseCase& c : kCases) {
    SCOPED_TRACE(phaseName(c.phase));
    const PhaseControls got = controlsFor(c.phase);
    EXPECT_EQ(got.configButtonsEnabled, c.controls.configButtonsEnabled);
    EXPECT_EQ(got.trace, c.controls.trace);
    EXPECT_EQ(got.timerRunning, c.controls.timerRunning);
    EXPECT_EQ(got.statusCloseEnabled, c.controls.statusCloseEnabled);
    EXPECT_EQ(got.scenarioActionsEnabled, c.controls.scenarioActionsEnabled);
    EXPECT_EQ(got.replayEnabled, c.controls.replayEnabled);
    // "end" and the trace window's frame end only an animated run that holds no view.
    EXPECT_EQ(animatedRunEndable(c.phase), got.trace && got.trace->endEnabled);
  }
}

} // namespace
} // namespace spherion
