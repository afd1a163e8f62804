#pragma once

#include "run_phase.h"
#include "swept_contact.h"
#include "time_step.h"

namespace spherion {

class ConfigObserver;
struct SimState;
class TraceWindow;

// What the animated run needs from the rest of the program: the configuration window,
// the status window, the desktop and the collision view. The application implements it;
// tests use a fake.
class RunHost {
public:
  virtual ~RunHost() = default;

  // The input check on the configuration fields; shows its message and returns false
  // when the input is rejected.
  virtual bool checkInput() = 0;
  // Where the set-up shows the parameters (the configuration window's fields).
  virtual ConfigObserver* configDisplay() = 0;
  virtual void showConfig() = 0;

  // The phase the program is in, and the move to another, which sets every button and the
  // timer as that phase asks.
  virtual RunPhase phase() const = 0;
  virtual void enterPhase(RunPhase phase) = 0;

  // The status window: refresh from the state (creating it if needed), show, close.
  virtual void refreshStatus() = 0;
  virtual void showStatus() = 0;
  virtual void closeStatus() = 0;
  virtual void showContacts(const ContactResult& contact) = 0;

  virtual void beep() = 0;
  // Whether "collision situation" is ticked, read at every collision.
  virtual bool collisionSituationWanted() = 0;
  // Hands a collision step over to the collision view; the view later resumes the run.
  virtual void showCollisionScene(const StepResult& step) = 0;
  // Ends the program at once.
  virtual void quit() = 0;

  // For what records a run beside its event log: a run has started, a step has ended, a
  // trace window has been made. They do nothing unless overridden.
  virtual void runStarted(const SimState&) {}
  virtual void stepTaken(const SimState&) {}
  virtual void traceWindowMade(TraceWindow&) {}
};

} // namespace spherion
