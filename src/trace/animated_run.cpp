#include "animated_run.h"

#include "config_texts.h"
#include "event_log.h"
#include "run_host.h"
#include "run_record.h"
#include "run_start.h"
#include "sim_state.h"
#include "time_step.h"
#include "trace_draw.h"
#include "trace_surface.h"
#include "trace_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTimer>

namespace spherion {

// The display actions inside an animated step.
class AnimatedRun::Hooks final : public StepHooks {
public:
  explicit Hooks(AnimatedRun& run) : run_(run) {}

  SetUpObserver* setUpObserver() override { return run_.host_.input.configDisplay(); }

  void afterWalls(const SimState&) override
  {
    run_.drawAndShow();
    run_.host_.status.refreshStatus();
  }

  void afterImpact(const SimState&, const ContactResult& contact) override
  {
    run_.host_.surroundings.beep();
    run_.drawAndShow();
    run_.host_.status.refreshStatus();
    run_.host_.status.showContacts(contact);
  }

private:
  AnimatedRun& run_;
};

AnimatedRun::AnimatedRun(SimState& state, const RunHost& host, EventLog& log, RunRecord& record)
    : s_(state), host_(host), log_(log), record_(record)
{
  ensureWindow();
}

TraceWindow& AnimatedRun::ensureWindow()
{
  if (window_)
    return *window_;
  TraceWindow& w = window_.adopt(new TraceWindow);
  w.tmrTrace()->setInterval(tickMs(pace_));
  // The window is the context of every connection, so a closed window calls nothing.
  QObject::connect(w.tmrTrace(), &QTimer::timeout, &w, [this] { advanceOneTick(); });
  QObject::connect(w.cmdStop(), &QPushButton::clicked, &w, [this] { togglePause(); });
  QObject::connect(w.cmdEnd(), &QPushButton::clicked, &w, [this] { endRun(); });
  QObject::connect(w.cmdQuit(), &QPushButton::clicked, &w, [this] { quitProgram(); });
  QObject::connect(&w, &TraceWindow::closeRequested, &w, [this] { frameCloseRequested(); });
  // A paused or finished picture shows a new view at once.
  QObject::connect(&w, &TraceWindow::viewOptionsChanged, &w, [this, &w] {
    if (w.isVisible())
      redraw();
  });
  // The run's own step, once, while it is paused. The full stop clashes with no other key of
  // the program, and steps a paused picture in common video players.
  auto* step = new QAction(QCoreApplication::translate("AnimatedRun", "One step"), &w);
  step->setObjectName(QStringLiteral("actStepOnce"));
  step->setShortcut(QKeySequence(Qt::Key_Period));
  step->setShortcutContext(Qt::WindowShortcut);
  w.addAction(step);
  QObject::connect(step, &QAction::triggered, &w, [this] { stepOnce(); });
  host_.recorder.traceWindowMade(w);
  return w;
}

void AnimatedRun::redraw()
{
  TraceWindow& w = ensureWindow();
  drawTrace(w.picTrace()->prepareImage(), s_, w.viewOptions());
  w.picTrace()->update();
}

void AnimatedRun::drawAndShow()
{
  redraw();
  TraceWindow& w = *window_;
  w.picTrace()->describe(s_);
  w.show();
}

void AnimatedRun::start()
{
  if (!host_.input.checkInput())
    return;
  ensureWindow().picTrace()->describeNextAtOnce();
  // Flags cleared, set-up, counters at 0; the spheres stay where the last run left them.
  beginAnimatedRun(s_, host_.input.configDisplay());
  log_.restart(s_.restitution);
  record_.restart(s_, RunMode::Animated);
  host_.recorder.runStarted(s_);
  drawAndShow();
  host_.status.refreshStatus();
  // The first step comes one period from now; until then the starting picture shows.
  host_.phases.enterPhase(RunPhase::AnimatedRunning);
  host_.status.showStatus();
  // The status window comes up beside the trace without taking the keys from it.
  window_->takeKeyboard();
}

void AnimatedRun::advanceOneTick()
{
  // A tick queued before the run paused or ended must not move anything.
  if (!window_ || host_.phases.phase() != RunPhase::AnimatedRunning)
    return;
  afterView_ = RunPhase::AnimatedRunning;
  takeStep();
}

void AnimatedRun::stepOnce()
{
  if (!window_ || host_.phases.phase() != RunPhase::AnimatedPaused)
    return;
  afterView_ = RunPhase::AnimatedPaused;
  takeStep();
  if (host_.phases.phase() == RunPhase::AnimatedPaused)
    describeStill();
}

void AnimatedRun::takeStep()
{
  Hooks hooks(*this);
  KeyframeHooks keyed(record_, hooks);
  LoggedHooks logged(log_, keyed);
  const StepResult step = timeStep(s_, RunMode::Animated, logged);
  host_.recorder.stepTaken(s_);
  if (step.contact.touched() && host_.input.collisionSituationWanted()) {
    describeStill();
    host_.phases.enterPhase(RunPhase::CollisionView);
    host_.surroundings.showCollisionScene(step);
  }
}

void AnimatedRun::setPace(RunPace pace)
{
  pace_ = pace;
  if (window_)
    window_->tmrTrace()->setInterval(tickMs(pace));
}

void AnimatedRun::togglePause()
{
  switch (host_.phases.phase()) {
  case RunPhase::AnimatedRunning:
    describeStill();
    host_.phases.enterPhase(RunPhase::AnimatedPaused);
    break;
  case RunPhase::AnimatedPaused: host_.phases.enterPhase(RunPhase::AnimatedRunning); break;
  default: break;
  }
}

void AnimatedRun::endRun()
{
  if (!window_ || !animatedRunEndable(host_.phases.phase()))
    return;
  host_.phases.enterPhase(RunPhase::Idle);
  window_.close();
  host_.status.closeStatus();
  host_.input.showConfig();
}

void AnimatedRun::quitProgram()
{
  // No tick may follow, however the host ends the program.
  if (window_)
    window_->tmrTrace()->stop();
  host_.surroundings.quit();
}

void AnimatedRun::resumeAfterCollisionView()
{
  if (host_.phases.phase() == RunPhase::CollisionView)
    host_.phases.enterPhase(afterView_);
}

void AnimatedRun::describeStill()
{
  // The picture stops changing: its words must not lag behind it.
  if (!window_)
    return;
  window_->picTrace()->describeNextAtOnce();
  window_->picTrace()->describe(s_);
}

void AnimatedRun::frameCloseRequested()
{
  // The frame acts as "end"; while the collision view holds the run it does nothing.
  endRun();
}

} // namespace spherion
