#pragma once

#include "run_phase.h"
#include "swept_contact.h"
#include "time_step.h"

namespace spherion {

class ConfigObserver;
struct SimState;
class TraceWindow;

// What the animated run needs from the rest of the program, one small interface per part of
// it, so that each part answers only for itself. Tests use fakes.

// The phase the program is in, and the move to another, which sets every button and the
// timer as that phase asks.
class PhaseKeeper {
public:
  virtual ~PhaseKeeper() = default;
  virtual RunPhase phase() const = 0;
  virtual void enterPhase(RunPhase phase) = 0;
};

// The configuration window as a run reads it.
class RunInput {
public:
  virtual ~RunInput() = default;
  // The input check on the fields; shows its message and returns false when the input is
  // rejected.
  virtual bool checkInput() = 0;
  // Where the set-up shows the parameters (the fields).
  virtual ConfigObserver* configDisplay() = 0;
  // The window back in front once a run is over.
  virtual void showConfig() = 0;
  // Whether "collision situation" is ticked, read at every collision.
  virtual bool collisionSituationWanted() = 0;
};

// The status window: refresh from the state (creating it if needed), show, close.
class StatusDisplay {
public:
  virtual ~StatusDisplay() = default;
  virtual void refreshStatus() = 0;
  virtual void showStatus() = 0;
  virtual void closeStatus() = 0;
  virtual void showContacts(const ContactResult& contact) = 0;
};

// What lies outside the run's windows: the bell, the collision view, the end of the program.
class RunSurroundings {
public:
  virtual ~RunSurroundings() = default;
  virtual void beep() = 0;
  // Hands a collision step over to the collision view; the view later resumes the run.
  virtual void showCollisionScene(const StepResult& step) = 0;
  // Ends the program at once.
  virtual void quit() = 0;
};

// What records a run beside its event log: a run has started, a step has ended, a trace
// window has been made.
class RunRecorder {
public:
  virtual ~RunRecorder() = default;
  virtual void runStarted(const SimState& s) = 0;
  virtual void stepTaken(const SimState& s) = 0;
  virtual void traceWindowMade(TraceWindow& w) = 0;
};

// The parts together, as the animated run is given them.
struct RunHost {
  PhaseKeeper& phases;
  RunInput& input;
  StatusDisplay& status;
  RunSurroundings& surroundings;
  RunRecorder& recorder;
};

} // namespace spherion
