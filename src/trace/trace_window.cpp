#include "trace_window.h"

#include "accessibility.h"
#include "form_builder.h"
#include "program_style.h"
#include "surface_layout.h"
#include "trace_surface.h"
#include "trace_view_menu.h"
#include "window_place.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

namespace spherion {

namespace {

constexpr int kTickMs = 100;

QPushButton* runButton(QWidget* parent, const char* name, const char* caption, int leftTwips)
{
  QPushButton* button = ui::addButton(parent, QLatin1String(name), QLatin1String(caption),
                                      ui::twipRect(leftTwips, 7080, 1215, 375));
  // The run's own controls: other windows keep out of their way while they can be pressed.
  ui::keepUncovered(button);
  return button;
}

} // namespace

TraceWindow::TraceWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
  ui::setSpokenRole(this, ui::SpokenRole::Window);
  setObjectName(QStringLiteral("frmTrace"));
  setWindowTitle(QStringLiteral("Spherion Sphere Trace"));
  setFont(ui::programFont());

  // The place is the frame's corner, the size the inside; nothing in it stretches.
  const QRect place = ui::twipRect(7680, 2895, 6975, 7695);
  setFixedSize(place.size());
  ui::placeWhenShown(this, place.topLeft());

  picTrace_ = new TraceSurface(layout::kTraceInnerPx, this);
  picTrace_->setObjectName(QStringLiteral("picTrace"));
  picTrace_->move(ui::twipRect(120, 120, 0, 0).topLeft());

  // The only pacing of the run: one step per tick, so the tick must not drift.
  tmrTrace_ = new QTimer(this);
  tmrTrace_->setObjectName(QStringLiteral("tmrTrace"));
  tmrTrace_->setInterval(kTickMs);
  tmrTrace_->setTimerType(Qt::PreciseTimer);

  cmdStop_ = runButton(this, "cmdStop", "stop", 1080);
  cmdEnd_ = runButton(this, "cmdEnd", "end", 2880);
  cmdQuit_ = runButton(this, "cmdQuit", "quit", 4680);
  ui::setTabChain({cmdStop_, cmdEnd_, cmdQuit_, picTrace_});

  // First in the picture's context menu, before the run's own entries.
  viewMenu_ = new TraceViewMenu(this);
  picTrace_->addAction(viewMenu_->menuAction());
  auto* separator = new QAction(picTrace_);
  separator->setSeparator(true);
  picTrace_->addAction(separator);
  connect(viewMenu_, &TraceViewMenu::picked, this, &TraceWindow::setViewOptions);
}

void TraceWindow::setViewOptions(const TraceViewOptions& options)
{
  viewMenu_->setOptions(options);
  if (options == viewOptions_)
    return;
  viewOptions_ = options;
  emit viewOptionsChanged(options);
}

void TraceWindow::showPhase(const PhaseControls& controls)
{
  if (controls.timerRunning)
    tmrTrace_->start();
  else
    tmrTrace_->stop();
  if (!controls.trace)
    return;
  const TraceControls& c = *controls.trace;
  cmdStop_->setText(c.stopReadsResume ? QStringLiteral("resume") : QStringLiteral("stop"));
  cmdStop_->setEnabled(c.stopEnabled);
  cmdEnd_->setEnabled(c.endEnabled);
  cmdQuit_->setEnabled(c.quitEnabled);
  // Disabled buttons passed the focus on, at last to "quit" or the picture; once the run can
  // be paused again, "stop" takes it back so that Space never ends the program by surprise.
  if (c.stopEnabled && focusWidget() != cmdStop_ && focusWidget() != cmdEnd_)
    cmdStop_->setFocus();
}

void TraceWindow::takeKeyboard()
{
  activateWindow();
  cmdStop_->setFocus(Qt::ActiveWindowFocusReason);
}

void TraceWindow::closeEvent(QCloseEvent* event)
{
  event->ignore();
  emit closeRequested();
}

} // namespace spherion
