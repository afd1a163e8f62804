// The keys, frame closes, ticks and collision-view events the stress driver can send, and
// which of them make sense in each phase.
#include "event_driver.h"

#include "application.h"
#include "config_window.h"
#include "sim_state.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace spherion::stress {

namespace {

// The button that Enter presses when typed at `target` in `window`: a focused push button
// of a dialog presses itself, anything else leaves it to the dialog's default button.
QPushButton* enterButton(QWidget* window, QWidget* target)
{
  // A focused auto-default button takes Enter itself; if disabled, Enter presses nothing.
  if (auto* focused = qobject_cast<QPushButton*>(target); focused && focused->autoDefault())
    return focused->isEnabled() ? focused : nullptr;
  // Outside a dialog no default button exists.
  if (!qobject_cast<QDialog*>(window))
    return nullptr;
  // The first visible default button decides, even when it is disabled.
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (b->isDefault() && b->isVisible())
      return b->isEnabled() ? b : nullptr;
  return nullptr;
}

QWidget* keyTarget(QWidget* window)
{
  QWidget* focused = window->focusWidget();
  // Keys go to the focused widget only if it is visible and enabled, else to the window.
  return focused && focused->isVisible() && focused->isEnabled() ? focused : window;
}

} // namespace

void EventDriver::pressEnter(QWidget* window)
{
  QWidget* target = keyTarget(window);
  // The model is updated before the key, since the key presses the button at once.
  if (QPushButton* pressed = enterButton(window, target)) {
    const ProgramView v(*app_);
    // Maps the buttons Enter can press to the controls the model knows; entries that are null
    // never match a non-null button.
    const std::pair<QPushButton*, Control> known[] = {{v.five[0], Control::Start},
                                                      {v.five[1], Control::Quit},
                                                      {v.five[2], Control::Version},
                                                      {v.five[3], Control::Help},
                                                      {v.five[4], Control::Simulation},
                                                      {v.statusClose, Control::StatusClose},
                                                      {v.drawClose, Control::DrawClose},
                                                      {v.aboutOK, Control::AboutOK},
                                                      {v.aboutSysInfo, Control::AboutSysInfo}};
    bool found = false;
    for (const auto& [button, control] : known)
      if (button == pressed) {
        expectPress(control);
        found = true;
      }
    // An unmapped button aborts the run rather than leaving the model unaware of what was pressed.
    if (!found)
      throw std::runtime_error("Enter would press an unknown button " + nameOf(pressed));
  }
  QTest::keyClick(target, Qt::Key_Return);
}

void EventDriver::pressEsc(QWidget* window)
{
  // Only the version window has a cancel button.
  if (window == ProgramView(*app_).about)
    expectPress(Control::AboutOK);
  QTest::keyClick(keyTarget(window), Qt::Key_Escape);
}

void EventDriver::closeFrame(QWidget* window)
{
  // What the program makes of a close through the frame: the main window ends the program,
  // the others do what their "end"/"close"/"OK" would, where that can be pressed.
  const ProgramView v(*app_);
  // Closing the trace or status window while its button is disabled leaves the model unchanged.
  if (window == v.config)
    ++expectedQuits_;
  else if (window == v.trace && v.traceEnd->isEnabled())
    expectPress(Control::TraceEnd);
  else if (window == v.status && v.statusClose->isEnabled())
    expectPress(Control::StatusClose);
  else if (window == v.draw)
    expectPress(Control::DrawClose);
  else if (window == v.about)
    expectPress(Control::AboutOK);
  window->close();
}

void EventDriver::addWindowKeysAndCloses(std::vector<Candidate>& list)
{
  const ProgramView v(*app_);
  // Close weights per window; the main window's 0.05 keeps most programs alive for many events.
  // Each shown window also offers Enter at 0.5 and Esc at 0.4.
  const std::pair<QWidget*, double> windows[] = {
      {v.config, 0.05}, {v.trace, 0.3}, {v.status, 0.4}, {v.draw, 0.5}, {v.about, 0.4}};
  for (const auto& [window, closeWeight] : windows) {
    if (!ProgramView::shown(window))
      continue;
    const std::string name = nameOf(window);
    QWidget* w = window;
    list.push_back({0.5, "Enter on " + name, [this, w] { pressEnter(w); }});
    list.push_back({0.4, "Esc on " + name, [this, w] { pressEsc(w); }});
    list.push_back({closeWeight, "frame close " + name, [this, w] { closeFrame(w); }});
  }
}

void EventDriver::tick()
{
  SimState& s = app_->state();
  const auto hitsBefore = s.hitCountAB;
  const auto stepsBefore = s.stepCount;
  const int beepsBefore = program_->beeper.beeps;
  motionAllowed_ = true;
  deliverTick(*app_);
  // A tick must make exactly one step and count at most one collision.
  if (s.stepCount != stepsBefore + 1)
    duringEvent_ += "a tick made " + std::to_string(s.stepCount - stepsBefore) + " steps; ";
  if (s.hitCountAB > hitsBefore + 1)
    duringEvent_ += "one tick counted several collisions; ";
  // Without a new collision no beep is expected.
  if (s.hitCountAB == hitsBefore)
    return;
  ++tally_.collisions;
  // The collision view opens only when the collision situation is ticked.
  if (csTicked_)
    enter(Phase::CollisionView);
  // Replaces any after-event check set earlier in this event.
  afterEvent_ = [this, beepsBefore]() -> std::string {
    return program_->beeper.beeps > beepsBefore ? std::string() : "a collision without a beep";
  };
}

void EventDriver::ticksBehindBox()
{
  // Zero, one or two ticks, stopping early once the timer is no longer active.
  const std::size_t ticks = below(3);
  for (std::size_t i = 0; i < ticks && ProgramView(*app_).timerActive; ++i) {
    ++tally_.events["tick behind a message box"];
    tick();
  }
}

void EventDriver::addRunEvents(std::vector<Candidate>& list)
{
  // The event loop delivers a tick only while the timer runs.
  const ProgramView v(*app_);
  // Weighted 12, well above a single key or click, so runs reach collisions.
  if (v.timerActive)
    list.push_back({12, "tick", [this] { tick(); }});
}

void EventDriver::addViewEvents(std::vector<Candidate>& list)
{
  const ProgramView v(*app_);
  if (!ProgramView::shown(v.draw))
    return;
  QWidget* pic = v.draw->findChild<QWidget*>(QStringLiteral("picDraw"));
  const int side = pic->width();
  const auto inside = [this, side] {
    // Both coordinates are drawn from [0, width).
    return QPoint(static_cast<int>(below(side)), static_cast<int>(below(side)));
  };
  list.push_back(
      {3, "picDraw mouse press", [this, pic, inside] {
         const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
         QTest::mouseClick(pic, oneOf(buttons), {}, inside());
       }});
  list.push_back({10, "picDraw mouse move", [this, pic, inside, side] {
                    // Now and then a drag with a button held, which may leave the surface.
                    const bool drag = chance(0.2);
                    // A drag point lies in [-side, 2·side) on each axis, so it can leave the
                    // surface on any side.
                    const QPoint at = drag ? QPoint(static_cast<int>(below(3 * side)) - side,
                                                    static_cast<int>(below(3 * side)) - side)
                                           : inside();
                    // The move changes no button; during a drag the left button is reported as
                    // held.
                    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(pic->mapToGlobal(at)),
                                     Qt::NoButton, drag ? Qt::LeftButton : Qt::NoButton,
                                     Qt::NoModifier);
                    QApplication::sendEvent(pic, &move);
                  }});
  list.push_back({10, "picDraw key", [this, pic] {
                    const char keys[] = "2468+-79";
                    const char others[] = "5013a*/ ";
                    // 85% of keys come from the first set, the rest from the second.
                    const char key = chance(0.85) ? keys[below(8)] : others[below(8)];
                    // One digit in five is sent as a keypad key with KeypadModifier instead of a
                    // plain character.
                    if (chance(0.2) && key >= '0' && key <= '9')
                      QTest::keyClick(pic, static_cast<Qt::Key>(Qt::Key_0 + (key - '0')),
                                      Qt::KeypadModifier);
                    else
                      QTest::keyClick(pic, key);
                  }});
}

} // namespace spherion::stress
