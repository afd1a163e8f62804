/*
 * Shows any recorded step of a finished run in a window of its own, and seek is the one path by
 * which a step becomes visible: the slider, the step and event buttons with their keys, play and
 * seekTime all end in it. seek loads the state from the record, redraws the trace picture and
 * moves the slider without feedback. It also fills the value fields, enables the collision button
 * only at a collision step, clears the notice and emits timeShown. Playing is a QTimer whose
 * interval follows the chosen speed and whose ticks step forward one at a time until the last
 * step.
 */
#include "replay_window.h"

#include "collision_view.h"
#include "event_log.h"
#include "number_format.h"
#include "program_style.h"
#include "replay_values.h"
#include "run_record.h"
#include "surface_layout.h"
#include "trace_draw.h"
#include "trace_surface.h"
#include "trace_view_menu.h"
#include "trace_words.h"
#include "window_place.h"
#include "wireframe_model.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace spherion {

// events_ is built from the log here; shown_ and collisionState_ hold what the window shows, so
// the record is only read.
ReplayWindow::ReplayWindow(const RunRecord& record, const EventLog& log,
                           const WireframeModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), record_(record), events_(log),
      view_(std::make_unique<CollisionView>(collisionState_, std::function<void()>{}))
{
  setObjectName(QStringLiteral("frmReplay"));
  setWindowTitle(tr("Spherion Replay"));
  ui::setSpokenRole(this, ui::SpokenRole::Window);
  setFont(ui::programFont());
  view_->scene().model = model;

  picReplay_ = new TraceSurface(layout::kTraceInnerPx, this);
  picReplay_->setObjectName(QStringLiteral("picReplay"));
  picReplay_->setAccessibleName(tr("replayed sphere trace"));
  viewMenu_ = new TraceViewMenu(this);
  picReplay_->addAction(viewMenu_->menuAction());
  picReplay_->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(viewMenu_, &TraceViewMenu::picked, this, &ReplayWindow::setViewOptions);

  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setObjectName(QStringLiteral("sldReplay"));
  slider_->setAccessibleName(tr("step of the run"));
  // Held at 0 from below, so a last step under 0 still gives the valid range 0 to 0.
  slider_->setRange(0, static_cast<int>(std::max<std::int64_t>(record.lastStep(), 0)));
  // A page step moves by kStepsPerSecond steps, one second of the run.
  slider_->setPageStep(static_cast<int>(kStepsPerSecond));
  // seek clamps the value, so the slider needs no check of its own.
  connect(slider_, &QSlider::valueChanged, this, [this](int value) { seek(value); });

  QPushButton* back = button("cmdStepBack", tr("step back"), tr("One step back (Left)"),
                             QKeySequence(Qt::Key_Left));
  QPushButton* forward = button("cmdStepForward", tr("step forward"),
                                tr("One step forward (Right)"), QKeySequence(Qt::Key_Right));
  QPushButton* previous =
      button("cmdPreviousEvent", tr("previous event"),
             tr("The last step before this one with a rebound or a collision (PgUp)"),
             QKeySequence(Qt::Key_PageUp));
  QPushButton* next = button("cmdNextEvent", tr("next event"),
                             tr("The next step with a rebound or a collision (PgDown)"),
                             QKeySequence(Qt::Key_PageDown));
  connect(back, &QPushButton::clicked, this, &ReplayWindow::stepBack);
  connect(forward, &QPushButton::clicked, this, &ReplayWindow::stepForward);
  connect(previous, &QPushButton::clicked, this, &ReplayWindow::previousEvent);
  connect(next, &QPushButton::clicked, this, &ReplayWindow::nextEvent);

  play_ = new QPushButton(tr("play"), this);
  play_->setObjectName(QStringLiteral("cmdPlay"));
  connect(play_, &QPushButton::clicked, this, [this] { setPlaying(!playing()); });
  speed_ = new QComboBox(this);
  speed_->setObjectName(QStringLiteral("cboSpeed"));
  speed_->setAccessibleName(tr("speed of play, times the run's own"));
  // One entry per kSpeeds value in the same order, so a combo index is a kSpeeds index for
  // setSpeed.
  for (double factor : kSpeeds)
    speed_->addItem(tr("%1×").arg(factor));
  connect(speed_, &QComboBox::activated, this, &ReplayWindow::setSpeed);
  collision_ = new QPushButton(tr("Collision situation…"), this);
  collision_->setObjectName(QStringLiteral("cmdReplayCollision"));
  connect(collision_, &QPushButton::clicked, this, &ReplayWindow::showCollision);

  notice_ = new QLabel(this);
  notice_->setObjectName(QStringLiteral("lblReplayNotice"));
  notice_->setWordWrap(true);
  values_ = new ReplayValues(this);

  timer_ = new QTimer(this);
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, &ReplayWindow::advancePlay);

  auto* speedLabel = new QLabel(tr("speed"), this);
  speedLabel->setBuddy(speed_);
  auto* buttons = new QHBoxLayout;
  for (QWidget* w :
       std::initializer_list<QWidget*>{back, forward, previous, next, play_, speedLabel, speed_})
    buttons->addWidget(w);
  buttons->addStretch();
  auto* side = new QVBoxLayout;
  side->addWidget(values_);
  side->addWidget(collision_, 0, Qt::AlignLeft);
  side->addWidget(notice_);
  side->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(picReplay_, 0, Qt::AlignTop);
  top->addLayout(side);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(slider_);
  all->addLayout(buttons);
  ui::setTabChain({slider_, back, forward, previous, next, play_, speed_, collision_, picReplay_});

  // Index 2 of kSpeeds is 1, the run's own pace: an interval of kStepMs / 1 = 100 ms.
  setSpeed(2);
  // step_ starts at -1, so this seek is not skipped as unchanged and the window opens on the run's
  // last step.
  seek(record.lastStep());
  // Where the graphs go, and like them clear of the run's buttons that stay in use.
  ui::placeResizableWhenShown(this, ui::twipRect(14775, 615, 0, 0).topLeft());
}

ReplayWindow::~ReplayWindow() = default;

// Makes a named button whose tip is also its accessible description, and gives the window a
// shortcut action that clicks it.
QPushButton* ReplayWindow::button(const char* name, const QString& text, const QString& tip,
                                  const QKeySequence& key)
{
  auto* b = new QPushButton(text, this);
  b->setObjectName(QLatin1String(name));
  b->setToolTip(tip);
  b->setAccessibleDescription(tip);
  // The key acts from anywhere in the window, as the button does, without its delayed click.
  auto* action = new QAction(text, this);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);
  connect(action, &QAction::triggered, b, &QPushButton::click);
  return b;
}

void ReplayWindow::seek(std::int64_t step)
{
  // With no steps nothing is shown and step_ keeps its value.
  if (record_.empty())
    return;
  // Requests out of range land on the nearest end: stepBack at step 0 asks for -1 and gets 0,
  // which then equals step_ and changes nothing.
  step = std::clamp<std::int64_t>(step, 0, record_.lastStep());
  if (step == step_)
    return;
  step_ = step;
  shown_ = record_.stateAt(step);
  draw();
  {
    // Blocked so that moving the slider to the shown step does not call seek again through
    // valueChanged.
    const QSignalBlocker quiet(slider_);
    slider_->setValue(static_cast<int>(step));
  }
  values_->show(shown_, events_);
  // The button is usable only when the step holds a collision; showCollision checks the same for
  // direct calls.
  collision_->setEnabled(events_.collisionAt(step) != nullptr);
  notice_->clear();
  describe();
  emit timeShown(static_cast<double>(step) / kStepsPerSecond);
}

bool ReplayWindow::seekTime(double seconds)
{
  // Rounded to the nearest step; the test is written as a negation so that a NaN time, which fails
  // every comparison, is refused too.
  const double step = std::round(seconds * kStepsPerSecond);
  if (!(step >= 0 && step <= static_cast<double>(record_.lastStep()))) {
    notice_->setText(
        tr("The run has no step at %1 s: it was recorded from 0 to %2 s.")
            .arg(seconds, 0, 'f', 1)
            .arg(static_cast<double>(record_.lastStep()) / kStepsPerSecond, 0, 'f', 1));
    return false;
  }
  seek(static_cast<std::int64_t>(step));
  return true;
}

void ReplayWindow::previousEvent()
{
  if (const auto at = events_.previous(step_))
    seek(*at);
  else
    notice_->setText(tr("No rebound or collision before this step."));
}

void ReplayWindow::nextEvent()
{
  const auto at = events_.next(step_);
  // An event beyond the record's last step counts as none, since seek would only clamp it to the
  // last step.
  if (at && *at <= record_.lastStep())
    seek(*at);
  else
    notice_->setText(tr("No rebound or collision after this step."));
}

bool ReplayWindow::playing() const
{
  return timer_->isActive();
}

void ReplayWindow::setPlaying(bool playing)
{
  // Repeated calls change nothing: the timer is not restarted and the text stays.
  if (playing == this->playing())
    return;
  if (playing) {
    // Played to its end, it starts again from the beginning.
    if (step_ >= record_.lastStep())
      seek(0);
    timer_->start();
  } else {
    timer_->stop();
  }
  play_->setText(playing ? tr("pause") : tr("play"));
  // Released on each start and stop, before describe runs, so the pacing of descriptions begins
  // afresh with the new mode.
  pace_.release();
  describe();
}

void ReplayWindow::setSpeed(int index)
{
  // Out-of-range indexes are held to the table: 7 becomes 4, the 4× speed with 100 / 4 = 25 ms;
  // index 0 gives 100 / 0.25 = 400 ms.
  index = std::clamp(index, 0, static_cast<int>(std::size(kSpeeds)) - 1);
  timer_->setInterval(static_cast<int>(kStepMs / kSpeeds[index]));
  // The combo box follows the index without emitting its signals.
  const QSignalBlocker quiet(speed_);
  speed_->setCurrentIndex(index);
}

void ReplayWindow::advancePlay()
{
  // At the last step seek clamps and changes nothing, and play stops on the same tick that reaches
  // it.
  seek(step_ + 1);
  if (step_ >= record_.lastStep())
    setPlaying(false);
}

void ReplayWindow::showCollision()
{
  if (!events_.collisionAt(step_)) {
    notice_->setText(tr("No collision in this step."));
    return;
  }
  // The step taken again from the state before it: the scene the run captured, bit for bit.
  RunRecord::Replayed again = record_.replay(step_);
  // The replayed state goes into collisionState_, the member the view was constructed with, before
  // the view captures the step.
  collisionState_ = again.state;
  view_->capture(again.step);
}

void ReplayWindow::setViewOptions(const TraceViewOptions& options)
{
  // The menu is set even when nothing changes, so it shows the options however they came in.
  viewMenu_->setOptions(options);
  if (options == viewOptions_)
    return;
  viewOptions_ = options;
  view_->setVelocityArrows(options.arrows == TraceArrows::Velocity);
  // step_ stays -1 until a step has been shown; before that there is no state to draw.
  if (step_ >= 0)
    draw();
}

void ReplayWindow::draw()
{
  // The trace is drawn into the surface's image, and update schedules its repaint.
  drawTrace(picReplay_->prepareImage(), shown_, viewOptions_);
  picReplay_->update();
}

void ReplayWindow::describe()
{
  // Every step a seek shows is put into words; while playing, at most once a second.
  if (playing() && !pace_.due())
    return;
  // While stopped every call releases the pace, so stopping and seeking are always described at
  // once.
  if (!playing())
    pace_.release();
  picReplay_->setAccessibleDescription(QString::fromStdString(describeReplayed(shown_, events_)));
}

} // namespace spherion
