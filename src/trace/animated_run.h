#pragma once

#include "owned_window.h"
#include "run_host.h"
#include "run_pace.h"
#include "trace_window.h"

namespace spherion {

struct SimState;
class EventLog;
class RunRecord;

// The animated run: "start" on the configuration window, one time step per tick of
// tmrTrace with the trace view and the status window following it, "stop"/"resume",
// "end", "quit", and the pause for the collision view. frmTrace exists hidden from the
// moment this object is made; "end" destroys it and the next run creates it again. Every
// start restarts the event log, and every step feeds it.
class AnimatedRun {
public:
  AnimatedRun(SimState& state, const RunHost& host, EventLog& log, RunRecord& record);
  AnimatedRun(const AnimatedRun&) = delete;
  AnimatedRun& operator=(const AnimatedRun&) = delete;

  // frmTrace while it exists (null between "end" and the next start).
  TraceWindow* window() const { return window_.get(); }

  // "start" of the configuration window.
  void start();
  // One tick of tmrTrace: one step with the run's drawing, status and collision actions.
  void advanceOneTick();
  // The same step taken once by hand, only while the run is paused; it stays paused.
  void stepOnce();
  // How often tmrTrace ticks, now and in every later run.
  void setPace(RunPace pace);
  RunPace pace() const { return pace_; }
  // "stop" / "resume".
  void togglePause();
  // "end", and closing frmTrace through its frame while "end" is enabled.
  void endRun();
  // "quit" of frmTrace: the program ends.
  void quitProgram();
  // The collision view's "close": the run goes on.
  void resumeAfterCollisionView();

private:
  class Hooks;

  TraceWindow& ensureWindow();
  void frameCloseRequested();
  // Draws the current state on picTrace as the window's view asks.
  void redraw();
  // The step of a tick or of stepOnce: the phase has been checked.
  void takeStep();
  // Draws it, describes it and shows frmTrace.
  void drawAndShow();
  // Brings the picture's description up to date as the run holds still.
  void describeStill();

  SimState& s_;
  RunHost host_;
  EventLog& log_;
  RunRecord& record_;
  OwnedWindow<TraceWindow> window_;
  RunPace pace_ = RunPace::Normal;
  // Where closing the collision view goes back to: a single step leaves the run paused.
  RunPhase afterView_ = RunPhase::AnimatedRunning;
};

} // namespace spherion
