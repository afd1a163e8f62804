#pragma once

#include "animated_run.h"
#include "config_texts.h"
#include "run_host.h"
#include "sim_state.h"
#include "trace_window.h"

#include <string>
#include <vector>

namespace spherion::test {

// Records what the run asks of the rest of the program, in order. Its input check writes
// the masses, speeds and directions a test chose, as the configuration fields would.
class FakeRunHost final : public PhaseKeeper,
                          public RunInput,
                          public StatusDisplay,
                          public RunSurroundings,
                          public RunRecorder,
                          public ConfigObserver {
public:
  explicit FakeRunHost(SimState& s) : s_(s) {}

  // Every part of the host is this one fake.
  RunHost parts() { return {*this, *this, *this, *this, *this}; }

  // The run whose window the phases set; the test hands it over once the run exists.
  const AnimatedRun* run = nullptr;

  bool acceptInput = true;
  bool wantCollisionView = false;
  double massA = 10, massB = 10, speedA = 50, speedB = 30;
  Vec3 dirA{1, 1, 1}, dirB{1, 1, 1};

  std::vector<std::string> log;
  int beeps = 0;
  int configShown = 0; // set-up displays received
  std::vector<ContactResult> contacts;
  std::vector<StepResult> scenes;

  bool checkInput() override
  {
    log.push_back("checkInput");
    if (!acceptInput)
      return false;
    s_.a().mass = massA;
    s_.b().mass = massB;
    s_.a().speed = speedA;
    s_.b().speed = speedB;
    s_.a().direction = dirA;
    s_.b().direction = dirB;
    return true;
  }
  ConfigObserver* configDisplay() override { return this; }
  void showConfig(const ConfigValues&) override { ++configShown; }

  void showConfig() override { log.push_back("showConfig"); }
  RunPhase phase() const override { return phase_; }
  // Records the move and sets the trace window's controls through the window itself, as
  // the program does.
  void enterPhase(RunPhase phase) override
  {
    phase_ = phase;
    log.push_back(std::string("phase ") + phaseName(phase));
    if (run && run->window())
      run->window()->showPhase(controlsFor(phase));
  }
  void refreshStatus() override { log.push_back("refreshStatus"); }
  void showStatus() override { log.push_back("showStatus"); }
  void closeStatus() override { log.push_back("closeStatus"); }
  void showContacts(const ContactResult& contact) override
  {
    log.push_back("showContacts");
    contacts.push_back(contact);
  }
  void beep() override
  {
    log.push_back("beep");
    ++beeps;
  }
  bool collisionSituationWanted() override
  {
    log.push_back("chkCS");
    return wantCollisionView;
  }
  void showCollisionScene(const StepResult& step) override
  {
    log.push_back("showCollisionScene");
    scenes.push_back(step);
  }
  void quit() override { log.push_back("quit"); }
  void runStarted(const SimState&) override {}
  void stepTaken(const SimState&) override {}
  void traceWindowMade(TraceWindow&) override {}

private:
  SimState& s_;
  RunPhase phase_ = RunPhase::Idle;
};

} // namespace spherion::test
