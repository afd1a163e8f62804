/*
 * Puts a "Replay…" action on the configuration window and on the trace surface. Each open() builds
 * a ReplayWindow from the run record and event log as they are now, but only while the phase
 * allows it and the record is not empty. The replay's time is passed to RunTools so the graphs
 * window marks it. Clicks on a plot come back from RunTools into plotClicked(), which opens a
 * replay if there is none and seeks it. A HideWatch on each replay lets the launcher give the
 * window up once it is hidden; setAllowed(false) closes it too.
 */
#include "replay_launcher.h"

#include "config_window.h"
#include "run_record.h"
#include "run_tools.h"
#include "trace_surface.h"
#include "trace_window.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace spherion {

namespace {

// Closed through its frame, the replay hides; its owner then lets it go.
class HideWatch final : public QObject {
public:
  // Parented to the watched window, so it is destroyed along with it.
  HideWatch(QWidget* window, std::function<void()> hidden)
      : QObject(window), hidden_(std::move(hidden))
  {
    window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == QEvent::Hide && hidden_)
      hidden_();
    // Returns false, so the hide event still reaches the window.
    return false;
  }

private:
  std::function<void()> hidden_;
};

} // namespace

ReplayLauncher::ReplayLauncher(const RunRecord& record, const EventLog& log, RunTools& tools,
                               ModelSource model)
    : record_(record), log_(log), tools_(tools), model_(std::move(model))
{
  // RunTools keeps one plot-click handler, so this one takes the place of any set before.
  tools_.setPlotClicked([this](double seconds) { plotClicked(seconds); });
}

ReplayLauncher::~ReplayLauncher()
{
  // Hidden before it goes, so that its hiding finds nothing half destroyed.
  close();
}

void ReplayLauncher::plotClicked(double seconds)
{
  // A run that holds still opens its replay at the time clicked.
  if (!window_)
    open();
  // open() may refuse, when it is not allowed or there is no record, so the window is checked
  // again.
  if (!window_) {
    tools_.showReplayNote(QCoreApplication::translate(
        "ReplayLauncher", "A click on a plot replays the run there while the run is paused, "
                          "shows a collision, or has finished a simulation."));
    return;
  }
  const bool seeked = window_->seekTime(seconds);
  // An empty note clears an earlier one after a good seek; otherwise the window's notice says why
  // the seek failed.
  tools_.showReplayNote(seeked ? QString() : window_->notice()->text());
}

QAction* ReplayLauncher::replayAction(QWidget* owner)
{
  auto* action = new QAction(QCoreApplication::translate("ReplayLauncher", "Replay…"), owner);
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  // Shown in context menus whatever the desktop's habit, as the other actions are.
  action->setShortcutVisibleInContextMenu(true);
  action->setShortcutContext(Qt::WindowShortcut);
  // A new action starts with the current permission, even when attached after setAllowed().
  action->setEnabled(allowed_);
  owner->addAction(action);
  QObject::connect(action, &QAction::triggered, owner, [this] { open(); });
  // Drops the pointers to actions whose owners are gone, so the list does not grow across trace
  // windows.
  std::erase_if(actions_, [](const QPointer<QAction>& a) { return a.isNull(); });
  actions_.emplace_back(action);
  return action;
}

void ReplayLauncher::attachToConfig(ConfigWindow& w)
{
  w.scenarioMenu()->addAction(replayAction(&w));
}

void ReplayLauncher::attachToTrace(TraceWindow& w)
{
  // The surface lists its actions as its context menu.
  replayAction(w.picTrace());
  // Kept in step through the signal, so each new replay starts with the trace picture's current
  // view.
  traceView_ = w.viewOptions();
  QObject::connect(&w, &TraceWindow::viewOptionsChanged, &w,
                   [this](const TraceViewOptions& options) { traceView_ = options; });
}

void ReplayLauncher::setAllowed(bool allowed)
{
  allowed_ = allowed;
  for (const QPointer<QAction>& action : actions_)
    if (action)
      action->setEnabled(allowed);
  if (!allowed)
    close();
}

void ReplayLauncher::open()
{
  if (!allowed_ || record_.empty())
    return;
  ReplayWindow& w = window_.adopt(new ReplayWindow(record_, log_, model_()));
  w.setViewOptions(traceView_);
  QObject::connect(&w, &ReplayWindow::timeShown, &w,
                   [this](double seconds) { tools_.showReplayTime(seconds); });
  new HideWatch(&w, [this, window = &w] {
    // A hide from an older replay window, already replaced, must not close the current one.
    if (window == window_.get())
      close();
  });
  // Step count over steps per second gives seconds; for example, 250 steps at 100 per second is
  // 2.5 s.
  tools_.showReplayTime(static_cast<double>(w.step()) / kStepsPerSecond);
  w.show();
  w.raise();
  w.activateWindow();
}

void ReplayLauncher::close()
{
  if (!window_)
    return;
  window_.close();
  // Takes the replay mark off the graphs.
  tools_.showReplayTime(std::nullopt);
}

} // namespace spherion
