/*
 * Builds the running program around one shared simulation state, event log and run record, which
 * every feature object is handed. The constructor makes the configuration window, connects its
 * buttons, and creates the input, status, scenario, tools, replay and laboratory helpers, each
 * given callbacks into this object. The animated run and the collision view are created only when
 * first needed. Every phase change goes through enterPhase, which passes that phase's controls to
 * each window and feature that exists. A batch run happens entirely inside runBatchSimulation,
 * through a stack of step hooks.
 */
#include "application.h"

#include "about_launcher.h"
#include "animated_run.h"
#include "batch_display.h"
#include "batch_run.h"
#include "collision_view.h"
#include "config_input.h"
#include "config_window.h"
#include "data_files.h"
#include "draw_window.h"
#include "file_chooser.h"
#include "laboratory.h"
#include "model_file.h"
#include "program_language.h"
#include "replay_launcher.h"
#include "run_start.h"
#include "scenario_files.h"
#include "status_panel.h"
#include "status_window.h"
#include "trace_window.h"

#include <QApplication>

namespace spherion {

Application::Application(const Desktop& desktop, EndProgram endProgram)
    : desktop_(desktop), endProgram_(std::move(endProgram)),
      about_(std::make_unique<AboutLauncher>(desktop_))
{
  // exit(), not quit(): quit() first asks every window to close, and ours refuse.
  if (!endProgram_)
    endProgram_ = [] { QCoreApplication::exit(0); };
  // Each connection uses the window as its context object, so Qt drops the lambdas when the window
  // is destroyed.
  ConfigWindow& w = config_.adopt(new ConfigWindow(desktop));
  QObject::connect(&w, &ConfigWindow::startClicked, &w, [this] { startAnimatedRun(); });
  QObject::connect(&w, &ConfigWindow::simulationClicked, &w, [this] { runBatchSimulation(); });
  QObject::connect(&w, &ConfigWindow::versionClicked, &w, [this] { showVersionWindow(); });
  QObject::connect(&w, &ConfigWindow::quitClicked, &w, [this] { quit(); });
  // Closing the main window through its frame ends the program as "quit" does.
  QObject::connect(&w, &ProgramWindow::closeRequested, &w, [this] { quit(); });
  input_ = std::make_unique<ConfigInput>(state_, w, desktop_.messages);
  status_ = std::make_unique<StatusPanel>(state_, [this] { closeBatchStatus(); });

  // The lambda reads phase_ each time it is called, so whether scenario actions are allowed always
  // follows the last enterPhase.
  scenarios_ = std::make_unique<ScenarioFiles>(state_, w, desktop_.messages, fileChooser(), [this] {
    return controlsFor(phase_).scenarioActionsEnabled;
  });
  tools_ = std::make_unique<RunTools>(eventLog_, desktop_.messages, fileChooser());
  tools_->attachToConfig(w);
  // The replay reads the wireframe model held by the collision view; asking for the model creates
  // the view if there is none yet.
  replay_ = std::make_unique<ReplayLauncher>(record_, eventLog_, *tools_,
                                             [this]() -> const WireframeModel& {
                                               if (!view_)
                                                 createCollisionWindow();
                                               return view_->scene().model;
                                             });
  replay_->attachToConfig(w);
  // Choosing a pace creates the animated run first, so run_ is never null when setPace is called.
  lab_ = std::make_unique<Laboratory>(state_, [this](RunPace pace) {
    createTraceWindow();
    run_->setPace(pace);
  });
  lab_->attachToConfig(w);
  scenarios_->setOpened([this] { lab_->showSetup(); });
}

Application::~Application()
{
  // The run refers to the windows and the status window: it goes first.
  run_.reset();
  // The remaining members are destroyed afterwards, in reverse order of declaration.
  lab_.reset();
  replay_.reset();
  view_.reset();
}

ConfigWindow* Application::configWindow() const
{
  return config_.get();
}

StatusWindow* Application::statusWindow() const
{
  return status_->window();
}

FileChooser& Application::fileChooser()
{
  // Dialogs brought by the desktop win; otherwise one system chooser is made on first use and kept
  // in systemFiles_.
  if (desktop_.files)
    return *desktop_.files;
  if (!systemFiles_)
    systemFiles_ = std::make_unique<SystemFileChooser>();
  return *systemFiles_;
}

void Application::createTraceWindow()
{
  if (!run_)
    run_ = std::make_unique<AnimatedRun>(state_, RunHost{*this, *input_, *status_, *this, *this},
                                         eventLog_, record_);
}

void Application::createCollisionWindow()
{
  // Only the view's construction is guarded: setWindowMade and createWindow run on every call,
  // even when the view already exists.
  if (!view_)
    view_ = std::make_unique<CollisionView>(state_, [this] {
      if (run_)
        run_->resumeAfterCollisionView();
    });
  view_->setWindowMade([this](DrawWindow& w) { tools_->attachToDraw(w); });
  view_->createWindow();
}

bool Application::loadModel()
{
  // When findDataFile finds nothing it returns an empty path, and the bare file name is tried
  // instead. view_ must exist before this is called.
  QString path = findDataFile(QString::fromLatin1(kModelFileName));
  if (path.isEmpty())
    path = QString::fromLatin1(kModelFileName);
  const auto error = loadModelFile(path.toStdString(), view_->scene().model);
  if (!error)
    return true;
  desktop_.messages.error(nullptr, QStringLiteral("error"), QString::fromStdString(error->message));
  return false;
}

void Application::startAnimatedRun()
{
  createTraceWindow();
  run_->start();
}

void Application::runBatchSimulation()
{
  // A failed check returns before the state, logs or phase change.
  if (!input_->checkInput())
    return;
  beginBatchRun(state_, config_.get());
  eventLog_.restart(state_.restitution);
  record_.restart(state_, RunMode::Batch);
  tools_->restart(state_);
  status_->refreshStatus();
  enterPhase(RunPhase::BatchRunning);
  status_->showStatus();

  // The whole run happens here, without returning to the event loop.
  BatchDisplay display(*config_, *status_->window());
  // Each hook layer is built on top of the previous one, and runBatch is given only the outermost
  // layer, logged.
  RecordedHooks recorded(*tools_, display);
  KeyframeHooks keyed(record_, recorded);
  LoggedHooks logged(eventLog_, keyed);
  runBatch(state_, logged);
  // The fields are written only here, once the run is over, because nothing drawn during the run
  // would be painted.
  display.finish(state_);
  tools_->showFinished();

  enterPhase(RunPhase::BatchFinished);
  beep();
}

bool Application::openScenario(const QString& path)
{
  return scenarios_->openIfAllowed(path);
}

void Application::showVersionWindow()
{
  about_->show(config_.get());
}

void Application::closeBatchStatus()
{
  // The status window's close does nothing unless a batch run has finished, for example while an
  // animated run holds it.
  if (phase_ != RunPhase::BatchFinished)
    return;
  status_->closeStatus();
  // The batch run was a preview: the spheres go back to where it found them, and the
  // fields show the entered values with the angles cleared.
  restoreSnapshot(state_);
  config_->showConfig(configValuesWithoutAngles(state_));
  enterPhase(RunPhase::Idle);
  input_->showConfig();
}

void Application::enterPhase(RunPhase phase)
{
  // The one place where the buttons and the timer learn the phase.
  phase_ = phase;
  const PhaseControls controls = controlsFor(phase);
  config_->setRunButtonsEnabled(controls.configButtonsEnabled);
  config_->setScenarioActionsEnabled(controls.scenarioActionsEnabled);
  // The trace window exists only after the animated run has been created, so before that only the
  // other controls are updated.
  if (TraceWindow* trace = run_ ? run_->window() : nullptr)
    trace->showPhase(controls);
  if (StatusWindow* status = status_->window())
    status->setCloseEnabled(controls.statusCloseEnabled);
  replay_->setAllowed(controls.replayEnabled);
  lab_->setRestitutionAllowed(controls.scenarioActionsEnabled);
}

void Application::beep()
{
  desktop_.beeper.beep();
}

void Application::showCollisionScene(const StepResult& step)
{
  if (!view_)
    createCollisionWindow();
  view_->capture(step);
}

void Application::runStarted(const SimState& s)
{
  tools_->restart(s);
}

void Application::stepTaken(const SimState& s)
{
  tools_->record(s);
}

void Application::traceWindowMade(TraceWindow& w)
{
  // The collision view shows the velocity arrows while the trace picture does.
  QObject::connect(&w, &TraceWindow::viewOptionsChanged, &w, [this](const TraceViewOptions& o) {
    if (view_)
      view_->setVelocityArrows(o.arrows == TraceArrows::Velocity);
  });
  tools_->attachToTrace(w);
  replay_->attachToTrace(w);
  lab_->attachToTrace(w);
}

void Application::quit()
{
  // The program ends here: nothing is drawn and no close handler runs on the way out.
  for (QWidget* w : QApplication::topLevelWidgets())
    w->hide();
  // By default this leaves the event loop with status 0. A caller can replace it, for example a
  // test that must not end the process.
  endProgram_();
}

} // namespace spherion
