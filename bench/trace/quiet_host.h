#pragma once

#include "animated_run.h"
#include "config_texts.h"
#include "event_log.h"
#include "run_host.h"
#include "run_record.h"
#include "sim_state.h"
#include "trace_window.h"

#include <QTimer>

namespace spherion::bench {

// A host that accepts fixed parameters and shows nothing, so only the run itself costs.
class QuietHost final : public PhaseKeeper,
                        public RunInput,
                        public StatusDisplay,
                        public RunSurroundings,
                        public RunRecorder {
public:
  explicit QuietHost(SimState& s) : s_(s) {}

  RunHost parts() { return {*this, *this, *this, *this, *this}; }

  bool checkInput() override
  {
    s_.a().mass = 10;
    s_.b().mass = 7;
    s_.a().speed = 50;
    s_.b().speed = 30;
    s_.a().direction = {1, 0.7, 0.3};
    s_.b().direction = {-0.4, 1, 0.9};
    return true;
  }
  ConfigObserver* configDisplay() override { return nullptr; }
  void showConfig() override {}
  RunPhase phase() const override { return phase_; }
  void enterPhase(RunPhase phase) override { phase_ = phase; }
  void refreshStatus() override {}
  void showStatus() override {}
  void closeStatus() override {}
  void showContacts(const ContactResult&) override {}
  void beep() override {}
  bool collisionSituationWanted() override { return false; }
  void showCollisionScene(const StepResult&) override {}
  void quit() override {}
  void runStarted(const SimState&) override {}
  void stepTaken(const SimState&) override {}
  void traceWindowMade(TraceWindow&) override {}

private:
  SimState& s_;
  RunPhase phase_ = RunPhase::Idle;
};

// A started-up state and an animated run on it with the quiet host, its own log and record:
// what every measurement of the animated run sets up. The run's window reads the constants,
// so they are in place before it is made.
struct QuietRun {
  static SimState startedUp()
  {
    SimState s;
    applyStartupConstants(s);
    return s;
  }

  SimState s = startedUp();
  QuietHost host{s};
  EventLog log;
  RunRecord record;
  AnimatedRun run{s, host.parts(), log, record};

  // Started, with its timer going as the program's phase table starts it on entering the
  // running phase; the quiet host does not.
  void startTicking()
  {
    run.start();
    run.window()->tmrTrace()->start();
  }
};

} // namespace spherion::bench
