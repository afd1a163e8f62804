#pragma once

#include "run_phase.h"

#include <QWidget>

class QPushButton;
class QTimer;

namespace spherion {

class TraceSurface;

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

signals:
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
};

} // namespace spherion
