// What the driver expects of each press, and the checks after every event.
#include "event_driver.h"

#include "application.h"
#include "config_window.h"
#include "number_format.h"
#include "parameter_check.h"
#include "sim_state.h"
#include "start.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include <sstream>
#include <stdexcept>

namespace spherion::stress {

// The model is updated before the press reaches the program. Start with accepted input enters
// Running; rejected input expects one more error box and leaves the phase unchanged.
void EventDriver::expectPress(Control control)
{
  switch (control) {
  case Control::Start:
    if (inputAccepted()) {
      motionAllowed_ = true; // the step count starts again at 0
      enter(Phase::Running);
    } else {
      ++expectedErrors_;
    }
    break;
  case Control::Simulation: {
    if (!inputAccepted()) {
      ++expectedErrors_;
      break;
    }
    motionAllowed_ = true;
    // Kept so that closing the status window later can check the spheres are back where they were.
    positionsBeforeBatch_ = motion().positions;
    batchInProgress_ = true;
    batchSeen_ = false;
    const int beepsBefore = program_->beeper.beeps;
    // The whole batch runs inside the click, so its result is judged after the event. BatchRunning
    // is counted only if the field hook saw the run.
    afterEvent_ = [this, beepsBefore]() -> std::string {
      batchInProgress_ = false;
      if (batchSeen_)
        enter(Phase::BatchRunning);
      enter(Phase::BatchFinished);
      const SimState& st = app_->state();
      // Passes when the run stopped at its single collision within 6000 steps or ran all 6000:
      // 4200 steps with 1 hit passes, 6000 with 0 passes, 3000 with 0 fails.
      if (st.stepCount > 6000 || (st.hitCountAB != 1 && st.stepCount != 6000))
        return "the batch run ended after " + std::to_string(st.stepCount) + " steps with " +
               std::to_string(st.hitCountAB) + " collisions";
      if (program_->beeper.beeps <= beepsBefore)
        return "the batch run ended without a beep";
      return {};
    };
    break;
  }
  case Control::Quit:
  case Control::TraceQuit: ++expectedQuits_; break;
  case Control::Version: aboutOpen_ = true; break;
  case Control::Help:
  case Control::AboutSysInfo: break;
  // Toggles: from Running to Paused, from any other phase to Running.
  case Control::TraceStop: enter(phase_ == Phase::Running ? Phase::Paused : Phase::Running); break;
  case Control::TraceEnd: enter(Phase::Idle); break;
  case Control::StatusClose:
    motionAllowed_ = true;
    enter(Phase::Idle);
    // Compares with the positions saved at the last batch-run press.
    afterEvent_ = [this]() -> std::string {
      return motion().positions == positionsBeforeBatch_
                 ? std::string()
                 : "closing the batch run's status window did not put "
                   "the spheres back";
    };
    break;
  case Control::DrawClose: enter(Phase::Running); break;
  case Control::AboutOK: aboutOpen_ = false; break;
  }
}

std::string EventDriver::checkAfterEvent()
{
  std::string failure;
  const auto fail = [&](const std::string& what) { failure += what + "; "; };

  const QStringList messages = takeUnexpectedMessages();
  for (const QString& m : messages)
    fail("unexpected message: " + m.toStdString());

  // With a quit expected, only the count is checked; on success the program is replaced and no
  // other check runs on the ended one.
  if (expectedQuits_ > 0) {
    if (program_->quits != expectedQuits_)
      fail("the program was to end: " + std::to_string(program_->quits) + " ends recorded");
    if (failure.empty()) {
      endProgram();
      startProgram();
    }
    return failure;
  }
  if (program_->quits != 0)
    fail("the program ended unexpectedly");
  if (!duringEvent_.empty())
    failure += duringEvent_;
  // Runs before the protocol check, because it can change phase_.
  if (afterEvent_) {
    const std::string what = afterEvent_();
    if (!what.empty())
      fail(what);
  }
  // Only ticks, accepted runs and the status close set motionAllowed_; anything else must leave
  // positions and steps as they were.
  if (!motionAllowed_ && !(motion() == motionBefore_))
    fail("the spheres moved or the step count changed without a tick or a run");
  if (errorBoxes() != expectedErrors_) {
    const auto& boxes = program_->messages.boxes;
    fail("input error messages: " + std::to_string(errorBoxes()) + ", expected " +
         std::to_string(expectedErrors_) +
         (boxes.empty() ? std::string() : ", the last: " + boxes.back().text.toStdString()) +
         ", the fields: " + parameterFields());
  }

  const ProgramView view(*app_);
  for (const std::string& rule : protocolViolations(view, phase_))
    fail(std::string("in phase ") + phaseName(phase_) + ": " + rule);
  if (ProgramView::shown(view.about) != aboutOpen_)
    fail(aboutOpen_ ? "the version window is not open" : "the version window is still open");
  // The tick box must match the model's csTicked_.
  if (app_->configWindow()->collisionSituationTicked() != csTicked_)
    fail("collision situation is not as it was left");
  for (const std::string& nan : nanViolations(*app_))
    fail(nan);
  return failure;
}

} // namespace spherion::stress
