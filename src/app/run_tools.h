#pragma once

#include "file_export.h"
#include "graphs_window.h"
#include "owned_window.h"
#include "run_history.h"
#include "run_host.h"
#include "run_trajectory.h"
#include "step_end_hooks.h"
#include "time_step.h"

#include <functional>
#include <optional>

class QAction;
class QImage;
class QWidget;

namespace spherion {

class ConfigWindow;
class DrawWindow;
class EventLog;
class TraceWindow;
struct Desktop;

// What the program does with a run beyond showing it: the graphs window, and the exports of
// the pictures and of the run's records. Both kinds of run feed it from their first state
// to their last step; it never changes the run.
class RunTools final : public RunRecorder {
public:
  RunTools(const EventLog& log, MessageSink& messages, FileChooser& files);
  ~RunTools() override;
  RunTools(const RunTools&) = delete;
  RunTools& operator=(const RunTools&) = delete;

  // A run starts from this state; the records of the last one are dropped.
  void restart(const SimState& s);
  // A step of the run has ended in this state.
  void record(const SimState& s);
  // The whole run is done (a batch run): the graphs show it at once.
  void showFinished();

  // The animated run's records, and the actions of its trace window.
  void runStarted(const SimState& s) override { restart(s); }
  void stepTaken(const SimState& s) override { record(s); }
  void traceWindowMade(TraceWindow& w) override { attachToTrace(w); }

  // "Graphs…" (Ctrl+G) on the configuration window, in its background's menu too.
  void attachToConfig(ConfigWindow& w);
  // "Graphs…" (Ctrl+G), "Save picture…" (Ctrl+S) and "Export run…", in the surface's menu.
  void attachToTrace(TraceWindow& w);
  // "Save picture…" (Ctrl+S) and "Export run…", in the surface's menu.
  void attachToDraw(DrawWindow& w);

  // Shows the graphs window, made on first use, and brings it to the front.
  void showGraphs();
  GraphsWindow* graphsWindow() const { return graphs_.get(); }

  // The time a replay shows, marked on the graphs from now on; nullopt: no replay.
  void showReplayTime(std::optional<double> seconds);
  // Why a click on a plot did not seek the replay, shown in the graphs window; empty: it did.
  void showReplayNote(const QString& text);
  // Told of a click on a plot, with the time under it.
  void setPlotClicked(std::function<void(double)> clicked) { plotClicked_ = std::move(clicked); }

  const RunHistory& history() const { return history_; }
  const RunTrajectory& trajectory() const { return trajectory_; }
  bool savePicture(QWidget* parent, const QImage& image);
  bool exportRun(QWidget* parent);

private:
  QAction* graphsAction(QWidget* owner);
  QAction* exportRunAction(QWidget* owner);

  const EventLog& log_;
  FileExport export_;
  RunHistory history_;
  RunTrajectory trajectory_;
  OwnedWindow<GraphsWindow> graphs_;
  std::optional<double> replayTime_;
  std::function<void(double)> plotClicked_;
};

// Takes the run's records where a step ends.
struct RecordTaker {
  RunTools& tools;
  void operator()(const SimState& s) const { tools.record(s); }
};

// A run's own hooks with its records taken after every step, passed on unchanged.
class RecordedHooks final : public StepEndHooks<RecordTaker> {
public:
  RecordedHooks(RunTools& tools, StepHooks& run) : StepEndHooks(run, RecordTaker{tools}) {}
};

} // namespace spherion
