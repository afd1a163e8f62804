/*
 * Keeps two records of each run: a history that the graphs window draws, and a trajectory for
 * export. The batch run feeds them through restart(), record() and showFinished(); the animated
 * run feeds them through the RunRecorder overrides. Graphs, Save picture and Export run actions
 * are added to the windows' picture surfaces, and each surface then shows its actions as its
 * context menu. The graphs window is built on the first showGraphs(). The replay time and notes
 * are pushed into it, and its plot clicks go to whichever handler setPlotClicked() installed.
 * Pictures, plots and CSV data are all written through FileExport.
 */
#include "run_tools.h"

#include "config_window.h"
#include "draw_window.h"
#include "event_log.h"
#include "graphs_window.h"
#include "run_csv.h"
#include "trace_surface.h"
#include "trace_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

namespace spherion {

namespace {

// An empty key, as for "Export run…", gives the action no shortcut.
QAction* addAction(QWidget* owner, const QString& text, const QKeySequence& key = {})
{
  auto* action = new QAction(text, owner);
  action->setShortcut(key);
  // With window scope, Ctrl+S on the trace window and on the draw window do not clash.
  action->setShortcutContext(Qt::WindowShortcut);
  // The context menus show the keys whatever the desktop's habit, so they can be learnt there.
  action->setShortcutVisibleInContextMenu(true);
  owner->addAction(action);
  return action;
}

// The surface's actions make its context menu.
void listInMenu(QWidget* surface)
{
  // Every action added to the surface appears in its menu, the replay launcher's included.
  surface->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace

RunTools::RunTools(const EventLog& log, MessageSink& messages, FileChooser& files)
    : log_(log), export_(messages, files)
{}

RunTools::~RunTools() = default;

void RunTools::restart(const SimState& s)
{
  // Both records are cleared before anything is recorded, so nothing of the previous run is left.
  history_.restart();
  trajectory_.restart();
  // The graphs begin at the starting state; the trajectory has rows for steps only.
  history_.record(s);
  if (graphs_)
    graphs_->refresh();
}

void RunTools::record(const SimState& s)
{
  history_.record(s);
  trajectory_.record(s);
  if (graphs_)
    graphs_->requestRefresh();
}

void RunTools::showFinished()
{
  if (graphs_)
    graphs_->refresh();
}

QAction* RunTools::graphsAction(QWidget* owner)
{
  QAction* action = addAction(owner, QCoreApplication::translate("RunTools", "Graphs…"),
                              QKeySequence(Qt::CTRL | Qt::Key_G));
  QObject::connect(action, &QAction::triggered, owner, [this] { showGraphs(); });
  return action;
}

QAction* RunTools::exportRunAction(QWidget* owner)
{
  QAction* action = addAction(owner, QCoreApplication::translate("RunTools", "Export run…"));
  QObject::connect(action, &QAction::triggered, owner,
                   [this, owner] { exportRun(owner->window()); });
  return action;
}

void RunTools::attachToConfig(ConfigWindow& w)
{
  // Added to the window itself as well, so Ctrl+G works without opening the menu.
  QAction* graphs = graphsAction(&w);
  w.scenarioMenu()->addSeparator();
  w.scenarioMenu()->addAction(graphs);
}

void RunTools::attachToTrace(TraceWindow& w)
{
  TraceSurface* surface = w.picTrace();
  graphsAction(surface);
  QAction* save = addAction(surface, QCoreApplication::translate("RunTools", "Save picture…"),
                            QKeySequence::Save);
  QObject::connect(save, &QAction::triggered, &w,
                   [this, &w] { savePicture(&w, w.picTrace()->image()); });
  exportRunAction(surface);
  listInMenu(surface);
}

void RunTools::attachToDraw(DrawWindow& w)
{
  DrawSurface* surface = w.picDraw();
  QAction* save = addAction(surface, QCoreApplication::translate("RunTools", "Save picture…"),
                            QKeySequence::Save);
  QObject::connect(save, &QAction::triggered, &w,
                   [this, &w] { savePicture(&w, w.picDraw()->canvas().image()); });
  exportRunAction(surface);
  listInMenu(surface);
}

void RunTools::showGraphs()
{
  if (!graphs_) {
    // The window reads the history and the log through references, so it follows the run as it
    // grows.
    GraphsWindow& w = graphs_.adopt(new GraphsWindow(history_, log_));
    QObject::connect(&w, &GraphsWindow::savePlotsRequested, &w, [this, &w] {
      export_.savePicture(&w, w.plotsImage(),
                          QCoreApplication::translate("RunTools", "Save plots"));
    });
    QObject::connect(&w, &GraphsWindow::exportDataRequested, &w, [this, &w] {
      export_.saveCsv(&w, w.dataCsv(),
                      QCoreApplication::translate("RunTools", "Export graph data"));
    });
    QObject::connect(&w, &GraphsWindow::timeClicked, &w, [this](double seconds) {
      // No handler may be set; the click is then dropped.
      if (plotClicked_)
        plotClicked_(seconds);
    });
    // A replay opened before the graphs window existed still gets its time marked.
    w.showTime(replayTime_);
  }
  graphs_->show();
  graphs_->raise();
  graphs_->activateWindow();
}

void RunTools::showReplayTime(std::optional<double> seconds)
{
  // Kept for a graphs window made later.
  replayTime_ = seconds;
  if (graphs_)
    graphs_->showTime(seconds);
}

void RunTools::showReplayNote(const QString& text)
{
  // A note sent while there is no graphs window is not kept.
  if (graphs_)
    graphs_->showReplayNote(text);
}

bool RunTools::savePicture(QWidget* parent, const QImage& image)
{
  return export_.savePicture(parent, image,
                             QCoreApplication::translate("RunTools", "Save picture"));
}

bool RunTools::exportRun(QWidget* parent)
{
  // Writes the trajectory's CSV together with the event log's CSV.
  return export_.exportRun(parent, trajectory_.csv(), eventCsv(log_));
}

} // namespace spherion
