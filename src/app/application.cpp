#include "application.h"

#include "about_launcher.h"
#include "animated_run.h"
#include "collision_view.h"
#include "draw_window.h"
#include "config_window.h"
#include "data_files.h"
#include "model_file.h"
#include "batch_run.h"
#include "parameter_check.h"
#include "run_start.h"
#include "status_window.h"

#include "trace_window.h"

#include <QApplication>

namespace spherion {

namespace {

// What a batch run shows after each step: the parameters after rebounds, the status after
// every step, the contact centres at the collision that ends it. Nothing is drawn.
class BatchDisplay final : public StepHooks {
public:
  explicit BatchDisplay(Application& app) : app_(app) {}
  SetUpObserver* setUpObserver() override { return app_.configDisplay(); }
  void afterWalls(SimState&) override { app_.refreshStatus(); }
  void afterImpact(SimState&, const ContactResult& contact) override
  {
    app_.refreshStatus();
    app_.showContacts(contact);
  }

private:
  Application& app_;
};

} // namespace

Application::Application(const Desktop& desktop, EndProgram endProgram)
    : desktop_(desktop), endProgram_(std::move(endProgram)),
      config_(std::make_unique<ConfigWindow>(desktop)),
      about_(std::make_unique<AboutLauncher>(desktop_))
{
  // exit(), not quit(): quit() first asks every window to close, and ours refuse.
  if (!endProgram_)
    endProgram_ = [] { QCoreApplication::exit(0); };
  ConfigWindow* w = config_.get();
  QObject::connect(w, &ConfigWindow::startClicked, w, [this] { cmdStart_Click(); });
  QObject::connect(w, &ConfigWindow::simulationClicked, w, [this] { cmdSimulation_Click(); });
  QObject::connect(w, &ConfigWindow::versionClicked, w, [this] { cmdVersion_Click(); });
  QObject::connect(w, &ConfigWindow::quitClicked, w, [this] { quit(); });
  // Closing the main window through its frame ends the program as "quit" does.
  QObject::connect(w, &ProgramWindow::closeRequested, w, [this] { quit(); });
}

Application::~Application()
{
  // The run refers to the windows and the status window: it goes first.
  run_.reset();
  view_.reset();
}

void Application::createTraceWindow()
{
  if (!run_)
    run_ = std::make_unique<AnimatedRun>(state_, *this);
}

void Application::createCollisionWindow()
{
  if (!view_)
    view_ = std::make_unique<CollisionView>(state_, [this] {
      if (run_)
        run_->resumeAfterCollisionView();
    });
  view_->createWindow();
}

bool Application::loadModel()
{
  QString path = findDataFile(QString::fromLatin1(kModelFileName));
  if (path.isEmpty())
    path = QString::fromLatin1(kModelFileName);
  const auto error = loadModelFile(path.toStdString(), view_->scene().model);
  if (!error)
    return true;
  desktop_.messages.error(nullptr, QStringLiteral("error"), QString::fromStdString(error->message));
  return false;
}

void Application::cmdStart_Click()
{
  createTraceWindow();
  run_->cmdStart_Click();
}

void Application::cmdSimulation_Click()
{
  if (!checkInput())
    return;
  beginBatchRun(state_, configDisplay());
  refreshStatus();
  enterPhase(RunPhase::BatchRunning);
  showStatus();

  // The whole run happens here, without returning to the event loop.
  BatchDisplay display(*this);
  runBatch(state_, display);

  enterPhase(RunPhase::BatchFinished);
  beep();
}

void Application::cmdVersion_Click()
{
  about_->show(config_.get());
}

void Application::cmdClose_Click()
{
  if (phase_ != RunPhase::BatchFinished)
    return;
  closeStatus();
  // The batch run was a preview: the spheres go back to where it found them, and the
  // fields show the entered values with the angles cleared.
  restoreSnapshot(state_);
  config_->showConfig(configValuesWithoutAngles(state_));
  enterPhase(RunPhase::Idle);
  showConfig();
}

bool Application::checkInput()
{
  const auto message = checkParameters(state_, config_->parameterTexts());
  if (!message)
    return true;
  desktop_.messages.error(config_.get(), QStringLiteral("error"),
                          QString::fromStdString(*message));
  return false;
}

ConfigObserver* Application::configDisplay()
{
  return config_.get();
}

void Application::enterPhase(RunPhase phase)
{
  // The one place where the buttons and the timer learn the phase.
  phase_ = phase;
  const PhaseControls controls = controlsFor(phase);
  config_->setRunButtonsEnabled(controls.configButtonsEnabled);
  if (TraceWindow* trace = run_ ? run_->window() : nullptr)
    trace->showPhase(controls);
  if (status_)
    status_->setCloseEnabled(controls.statusCloseEnabled);
}

void Application::showConfig()
{
  config_->show();
  config_->raise();
  config_->activateWindow();
}

void Application::refreshStatus()
{
  if (!status_) {
    status_ = std::make_unique<StatusWindow>();
    QObject::connect(status_.get(), &StatusWindow::closeClicked, status_.get(),
                     [this] { cmdClose_Click(); });
    QObject::connect(status_.get(), &ProgramWindow::closeRequested, status_.get(),
                     [this] { statusFrameClosed(); });
  }
  status_->ST_disp(state_);
}

void Application::showStatus()
{
  if (!status_)
    return;
  status_->show();
}

void Application::statusFrameClosed()
{
  cmdClose_Click();
}


void Application::closeStatus()
{
  if (!status_)
    return;
  // Unloaded, not hidden; deleted later because this may run inside one of its handlers.
  status_->hide();
  status_.release()->deleteLater();
}

void Application::showContacts(const ContactResult& contact)
{
  if (status_)
    status_->showContacts(contact);
}

void Application::beep()
{
  desktop_.beeper.beep();
}

bool Application::collisionSituationWanted()
{
  return config_->collisionSituationTicked();
}

void Application::showCollisionScene(const StepResult& step)
{
  if (!view_)
    createCollisionWindow();
  view_->capture(step);
}

void Application::quit()
{
  // The program ends here: nothing is drawn and no close handler runs on the way out.
  for (QWidget* w : QApplication::topLevelWidgets())
    w->hide();
  endProgram_();
}

} // namespace spherion
