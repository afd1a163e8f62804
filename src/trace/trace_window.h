#pragma once

#include "run_phase.h"
#include "trace_view_options.h"

#include <QWidget>

class QPushButton;
class QTimer;

namespace spherion {

class TraceSurface;
class TraceViewMenu;

// frmTrace: the perspective view of the run, its 100 ms timer and the buttons "stop",
// "end" and "quit". It holds widgets only; the animated run connects and drives them.
class TraceWindow : public QWidget {
  Q_OBJECT
public:
  explicit TraceWindow(QWidget* parent = nullptr);

  TraceSurface* picTrace() const { return picTrace_; }
  QTimer* tmrTrace() const { return tmrTrace_; }
  QPushButton* cmdStop() const { return cmdStop_; }
  QPushButton* cmdEnd() const { return cmdEnd_; }
  QPushButton* cmdQuit() const { return cmdQuit_; }

  // Sets the buttons and the timer as a phase asks; a phase without trace controls leaves
  // the buttons alone.
  void showPhase(const PhaseControls& controls);
  // The window becomes the active one with "stop" in the focus, so that the next key typed
  // after "start" pauses the run.
  void takeKeyboard();

  // What the picture shows beyond the spheres: the window's own view, never the run's. The
  // picture's context menu ("View") switches it too; a change is told once, and only a change.
  const TraceViewOptions& viewOptions() const { return viewOptions_; }
  void setViewOptions(const TraceViewOptions& options);
  TraceViewMenu* viewMenu() const { return viewMenu_; }

signals:
  void viewOptionsChanged(const spherion::TraceViewOptions& options);
  // The user closed the window through its frame. The window stays open; the run decides.
  void closeRequested();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  TraceSurface* picTrace_;
  QTimer* tmrTrace_;
  QPushButton* cmdStop_;
  QPushButton* cmdEnd_;
  QPushButton* cmdQuit_;
  TraceViewMenu* viewMenu_;
  TraceViewOptions viewOptions_;
};

} // namespace spherion
