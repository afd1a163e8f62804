#pragma once

#include "owned_window.h"
#include "replay_window.h"

#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace spherion {

class ConfigWindow;
class EventLog;
class RunRecord;
class RunTools;
class TraceWindow;
struct WireframeModel;

// "Replay…" (Ctrl+R) on the trace picture's and the configuration window's context menus:
// opens the replay of the last run, which the graphs window follows and seeks by a click.
// The phase says when it may open; a phase that does not allow it closes it.
class ReplayLauncher {
public:
  using ModelSource = std::function<const WireframeModel&()>;

  ReplayLauncher(const RunRecord& record, const EventLog& log, RunTools& tools, ModelSource model);
  ~ReplayLauncher();
  ReplayLauncher(const ReplayLauncher&) = delete;
  ReplayLauncher& operator=(const ReplayLauncher&) = delete;

  void attachToConfig(ConfigWindow& w);
  void attachToTrace(TraceWindow& w);
  // From the phase table.
  void setAllowed(bool allowed);

  // A new replay of the run as recorded now, in front.
  void open();
  ReplayWindow* window() const { return window_.get(); }

private:
  QAction* replayAction(QWidget* owner);
  void close();
  // A plot of the graphs window clicked at this time of the run.
  void plotClicked(double seconds);

  const RunRecord& record_;
  const EventLog& log_;
  RunTools& tools_;
  ModelSource model_;
  bool allowed_ = false;
  // The trace picture's, which a new replay starts with.
  TraceViewOptions traceView_;
  std::vector<QPointer<QAction>> actions_;
  OwnedWindow<ReplayWindow> window_;
};

} // namespace spherion
