#pragma once

#include "lab_window.h"
#include "owned_window.h"
#include "run_pace.h"

#include <QPointer>

#include <functional>

namespace spherion {

class ConfigWindow;
struct SimState;
class TraceWindow;

// "Laboratory…" (Ctrl+L), in the configuration window's background menu and on the trace
// window: opens the laboratory window. The coefficients it shows and sets are the run state's
// own, as a scenario file's are; the pace goes to the animated run through `setPace`.
class Laboratory {
public:
  using PaceSetter = std::function<void(RunPace)>;

  Laboratory(SimState& state, PaceSetter setPace);
  ~Laboratory();
  Laboratory(const Laboratory&) = delete;
  Laboratory& operator=(const Laboratory&) = delete;

  void attachToConfig(ConfigWindow& w);
  void attachToTrace(TraceWindow& w);
  // From the phase table: the coefficients change only while a scenario could be opened.
  void setRestitutionAllowed(bool allowed);
  // The set-up changed elsewhere (a scenario opened): the window shows it again.
  void showSetup();

  // The window, made if need be, in front.
  void open();
  LabWindow* window() const { return window_.get(); }
  RunPace pace() const { return pace_; }

private:
  QAction* labAction(QWidget* owner);
  // The trace picture's "View" entries as check boxes in the window's "View" group.
  void placeViewSwitches();

  SimState& state_;
  PaceSetter setPace_;
  RunPace pace_ = RunPace::Normal;
  bool restitutionAllowed_ = true;
  OwnedWindow<LabWindow> window_;
  QPointer<TraceWindow> trace_;
};

} // namespace spherion
