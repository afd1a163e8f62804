#pragma once

#include "accessibility.h"
#include "event_index.h"
#include "sim_state.h"
#include "trace_view_options.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace spherion {

class CollisionView;
class EventLog;
class ReplayValues;
class RunRecord;
class TraceSurface;
class TraceViewMenu;
struct WireframeModel;

// frmReplay: any step of the last run, drawn as the trace window drew it, with the time
// slider over the whole run, steps and events back and forth (Left/Right, PgUp/PgDn),
// playing at a multiple of the run's pace, the step's texts and the status window's fields,
// and at a collision the collision view as the run showed it. It reads the run's record and
// event log, which must not change while it is open, and keeps its own state: the run's is
// never touched.
class ReplayWindow : public QWidget {
  Q_OBJECT
public:
  // The paces of play, as multiples of the run's own (one step every kStepMs).
  static constexpr int kStepMs = 100;
  static constexpr double kSpeeds[] = {0.25, 0.5, 1, 2, 4};

  ReplayWindow(const RunRecord& record, const EventLog& log, const WireframeModel& model,
               QWidget* parent = nullptr);
  ~ReplayWindow() override;

  // Shows the state after `step`, held to the run's steps.
  void seek(std::int64_t step);
  // Shows the step at a time of the run in seconds; false, and says so, when the run was
  // not there.
  bool seekTime(double seconds);
  void stepBack() { seek(step_ - 1); }
  void stepForward() { seek(step_ + 1); }
  void previousEvent();
  void nextEvent();
  void setPlaying(bool playing);
  bool playing() const;
  // One of kSpeeds, by index.
  void setSpeed(int index);
  // The collision view of the collision in the step shown, as the run showed it.
  void showCollision();
  // What the picture shows beyond the spheres, as the trace picture's "View" menu sets it;
  // the replay's own, so switching it here leaves the trace picture as it is.
  void setViewOptions(const TraceViewOptions& options);
  const TraceViewOptions& viewOptions() const { return viewOptions_; }

  std::int64_t step() const { return step_; }
  const SimState& shown() const { return shown_; }
  TraceSurface* picReplay() const { return picReplay_; }
  TraceViewMenu* viewMenu() const { return viewMenu_; }
  QSlider* slider() const { return slider_; }
  QComboBox* speed() const { return speed_; }
  QPushButton* playButton() const { return play_; }
  QPushButton* collisionButton() const { return collision_; }
  QLabel* notice() const { return notice_; }
  ReplayValues* values() const { return values_; }
  CollisionView* collisionView() const { return view_.get(); }
  QTimer* playTimer() const { return timer_; }

signals:
  // A step is shown; its time in seconds of the run.
  void timeShown(double seconds);

private:
  QPushButton* button(const char* name, const QString& text, const QString& tip,
                      const QKeySequence& key);
  void advancePlay();
  void describe();
  void draw();

  const RunRecord& record_;
  EventIndex events_;
  SimState shown_;
  std::int64_t step_ = -1;
  std::unique_ptr<CollisionView> view_;
  SimState collisionState_; // the state the collision view shows, kept while it does

  TraceSurface* picReplay_ = nullptr;
  TraceViewMenu* viewMenu_ = nullptr;
  TraceViewOptions viewOptions_;
  QSlider* slider_ = nullptr;
  QPushButton* play_ = nullptr;
  QComboBox* speed_ = nullptr;
  QPushButton* collision_ = nullptr;
  QLabel* notice_ = nullptr;
  ReplayValues* values_ = nullptr;
  QTimer* timer_ = nullptr;
  ui::DescriptionPace pace_;
};

} // namespace spherion
