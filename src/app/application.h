#pragma once

#include "command_line.h"
#include "desktop.h"
#include "event_log.h"
#include "owned_window.h"
#include "run_host.h"
#include "run_record.h"
#include "run_tools.h"
#include "sim_state.h"

#include <functional>
#include <memory>

namespace spherion {

class AboutLauncher;
class AnimatedRun;
class CollisionView;
class ConfigInput;
class ConfigWindow;
class FileChooser;
class Laboratory;
class ReplayLauncher;
class ScenarioFiles;
class StatusPanel;
class StatusWindow;

// The running program: the one simulation state, the run's phase, the desktop services and
// the windows, with the handlers that reach across windows (the runs and the status window's
// "close") and the button protocol between them. Each feature wires itself to the windows
// it serves. Tests build it with fake desktop services.
class Application final : public PhaseKeeper, public RunSurroundings, public RunRecorder {
public:
  using EndProgram = std::function<void()>;

  // endProgram ends the program once its windows are gone from the screen; by default it
  // leaves Qt's event loop with exit status 0.
  explicit Application(const Desktop& desktop, EndProgram endProgram = {});
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  SimState& state() { return state_; }
  // What the last run that started did, or is doing: both kinds of run fill it.
  const EventLog& eventLog() const { return eventLog_; }
  // The keyframes of the last run, for its replay.
  const RunRecord& runRecord() const { return record_; }
  const Desktop& desktop() const { return desktop_; }
  ConfigWindow* configWindow() const;
  // The status window while a run has it open, otherwise null.
  StatusWindow* statusWindow() const;
  AnimatedRun* animatedRun() const { return run_.get(); }
  CollisionView* collisionView() const { return view_.get(); }
  AboutLauncher& about() const { return *about_; }
  // The graphs window and the exports, fed by both kinds of run.
  RunTools& runTools() const { return *tools_; }
  // "Replay…" (Ctrl+R) and the replay window.
  ReplayLauncher& replay() const { return *replay_; }
  // "Laboratory…" (Ctrl+L) and its window: the restitution and the pace.
  Laboratory& laboratory() const { return *lab_; }

  // Start-up (start.cpp): the constants and the starting places of the spheres, the
  // version check, the hidden trace and collision windows, the wireframe model, the
  // buttons, and the configuration window shown, then the command line's scenario, if any.
  // False when the model file cannot be used: the error has been shown and the program is
  // to end before any window appears.
  bool start(const CommandLine& commandLine = {});

  // Start-up's parts: the trace window and the collision window, both created hidden, and
  // the wireframe model. loadModel shows the error and returns false when the model file
  // cannot be used.
  void createTraceWindow();
  void createCollisionWindow();
  bool loadModel();

  // What the buttons of the configuration window and the status window's "close" do.
  void startAnimatedRun();
  // The whole batch run, inside this one call; the status window shows where it ended.
  void runBatchSimulation();
  void showVersionWindow();
  // After a batch run: the spheres back where it found them, and idle again.
  void closeBatchStatus();
  // A scenario file into the configuration window, only while idle. False when nothing was
  // opened; a file at fault has been reported.
  bool openScenario(const QString& path);

  // PhaseKeeper
  RunPhase phase() const override { return phase_; }
  void enterPhase(RunPhase phase) override;
  // RunSurroundings
  void beep() override;
  void showCollisionScene(const StepResult& step) override;
  void quit() override;
  // RunRecorder: the graphs' records, and the trace window's actions.
  void runStarted(const SimState& s) override;
  void stepTaken(const SimState& s) override;
  void traceWindowMade(TraceWindow& w) override;

private:
  FileChooser& fileChooser();

  SimState state_;
  EventLog eventLog_;
  RunRecord record_;
  RunPhase phase_ = RunPhase::Idle;
  Desktop desktop_;
  EndProgram endProgram_;
  OwnedWindow<ConfigWindow> config_;
  std::unique_ptr<ConfigInput> input_;
  std::unique_ptr<StatusPanel> status_;
  std::unique_ptr<AboutLauncher> about_;
  std::unique_ptr<FileChooser> systemFiles_; // when the desktop brings no file dialogs
  std::unique_ptr<ScenarioFiles> scenarios_;
  std::unique_ptr<RunTools> tools_;
  std::unique_ptr<ReplayLauncher> replay_;
  std::unique_ptr<Laboratory> lab_;
  std::unique_ptr<CollisionView> view_;
  std::unique_ptr<AnimatedRun> run_;
};

} // namespace spherion
