// The events the stress driver can send, and which of them make sense in each phase.
#include "event_driver.h"

#include "application.h"
#include "config_window.h"
#include "sim_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace spherion::stress {

namespace {

const char* const kInputFields[] = {"txtMA",    "txtMB",    "txtVA",    "txtVB",
                                    "txtDA(0)", "txtDA(1)", "txtDA(2)", "txtDB(0)",
                                    "txtDB(1)", "txtDB(2)"};
const char* const kOutputFields[] = {"txtAA(0)", "txtAB(2)", "txtDN(1)", "txtAT(0)", "txtDC(2)"};

const char* const kValidMasses[] = {"10.0", "1", "0.5", "250", "1e3", "3.25", " 7 ", "+2", "0.05", "80"};
const char* const kValidSpeeds[] = {"0", "50.0", "120", "300", "30.5", "1e2", "0.001", "75", "500"};
const char* const kValidDirections[] = {"1", "-1", "0", "0.5", "-0.25", "2", "1e-5", "-3e2", "0.0"};
const char* const kMovingSpeeds[] = {"50.0", "30.0", "120", "200", "75.5", "300"};
// Not numbers, or numbers out of bounds for masses and speeds.
const char* const kInvalidTexts[] = {"",   "abc", "1,5", "1..2", "--1", "0x10", "e5",    "nan",
                                     "inf", "1e999", "-",   " ",    "1 2", "0",    "-5",  "-0.1"};
// Accepted, but far from what the box is made for.
const char* const kExtremeTexts[] = {"1e100", "1e50", "9.99e49", "1e-300", "1e-320",
                                     "-1e308", "1e308", "4e-3", "1e300"};

// The button that Enter presses when typed at `target` in `window`: a focused push button
// of a dialog presses itself, anything else leaves it to the dialog's default button.
QPushButton* enterButton(QWidget* window, QWidget* target)
{
  if (auto* focused = qobject_cast<QPushButton*>(target); focused && focused->autoDefault())
    return focused->isEnabled() ? focused : nullptr;
  if (!qobject_cast<QDialog*>(window))
    return nullptr;
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (b->isDefault() && b->isVisible())
      return b->isEnabled() ? b : nullptr;
  return nullptr;
}

QWidget* keyTarget(QWidget* window)
{
  QWidget* focused = window->focusWidget();
  return focused && focused->isVisible() && focused->isEnabled() ? focused : window;
}

std::string nameOf(const QWidget* w)
{
  return w->objectName().toStdString();
}

} // namespace

std::vector<EventDriver::Candidate> EventDriver::candidates()
{
  std::vector<Candidate> list;
  addButtonClicks(list);
  addTextEvents(list);
  addWindowKeysAndCloses(list);
  addRunEvents(list);
  addViewEvents(list);
  return list;
}

void EventDriver::click(QPushButton* button, Control control)
{
  if (button->isEnabled())
    expectPress(control);
  QTest::mouseClick(button, Qt::LeftButton);
}

void EventDriver::addButtonClicks(std::vector<Candidate>& list)
{
  const ProgramView v(*app_);
  const auto add = [&](QPushButton* b, Control control, double enabledWeight) {
    if (!b || !ProgramView::shown(b))
      return;
    const bool enabled = b->isEnabled();
    const std::string kind = "click " + nameOf(b->window()) + "." + nameOf(b) +
                             (enabled ? "" : " (disabled)");
    list.push_back({enabled ? enabledWeight : 0.3, kind, [this, b, control] { click(b, control); }});
  };
  const Control five[] = {Control::Start, Control::Quit, Control::Version, Control::Help,
                          Control::Simulation};
  const double fiveWeights[] = {5, 0.08, 0.8, 0.4, 2.5};
  for (std::size_t i = 0; i < v.five.size(); ++i)
    add(v.five[i], five[i], fiveWeights[i]);
  add(v.traceStop, Control::TraceStop, phase_ == Phase::Paused ? 3 : 1.2);
  add(v.traceEnd, Control::TraceEnd, phase_ == Phase::Paused ? 1 : 0.6);
  add(v.traceQuit, Control::TraceQuit, 0.04);
  add(v.statusClose, Control::StatusClose, 3);
  add(v.drawClose, Control::DrawClose, 1.0);
  add(v.aboutOK, Control::AboutOK, 0.6);
  add(v.aboutSysInfo, Control::AboutSysInfo, 0.3);
}

void EventDriver::typeInto(const QString& field, const QString& text)
{
  auto* edit = app_->configWindow()->findChild<QLineEdit*>(field);
  if (!edit)
    throw std::runtime_error("no field " + field.toStdString());
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
  if (edit->text() != text)
    duringEvent_ += "typing \"" + text.toStdString() + "\" into " + field.toStdString() +
                    " left \"" + edit->text().toStdString() + "\"; ";
}

void EventDriver::typeIntoReadOut(const QString& field, const QString& text)
{
  auto* edit = app_->configWindow()->findChild<QLineEdit*>(field);
  if (!edit)
    throw std::runtime_error("no field " + field.toStdString());
  const QString before = edit->text();
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
  if (edit->text() != before)
    duringEvent_ += "typing \"" + text.toStdString() + "\" into the read-out " +
                    field.toStdString() + " changed it to \"" + edit->text().toStdString() + "\"; ";
}

void EventDriver::typeAimedDirections()
{
  // Each sphere heads for the other's centre, at a speed that brings them together soon.
  const SimState& s = app_->state();
  for (int k = 0; k < 3; ++k) {
    const double d = s.posB[k + 1] - s.posA[k + 1];
    typeInto(QStringLiteral("txtDA(%1)").arg(k), QString::number(d, 'f', 3));
    typeInto(QStringLiteral("txtDB(%1)").arg(k), QString::number(-d, 'f', 3));
  }
  typeInto(QStringLiteral("txtVA"), QLatin1String(oneOf(kMovingSpeeds)));
  typeInto(QStringLiteral("txtVB"), QLatin1String(oneOf(kMovingSpeeds)));
}

void EventDriver::addTextEvents(std::vector<Candidate>& list)
{
  const bool idle = phase_ == Phase::Idle;
  list.push_back({1.0, "toggle chkCS", [this] {
                    QCheckBox* box = app_->configWindow()->findChild<QCheckBox*>(
                        QStringLiteral("chkCS"));
                    csTicked_ = !csTicked_;
                    // On the box itself, not the caption's far end.
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                  }});
  list.push_back({idle ? 3.0 : 0.5, "type valid text", [this] {
                    const std::size_t f = below(std::size(kInputFields));
                    const char* text = f < 2   ? oneOf(kValidMasses)
                                       : f < 4 ? oneOf(kValidSpeeds)
                                               : oneOf(kValidDirections);
                    typeInto(QLatin1String(kInputFields[f]), QString::fromUtf8(text));
                  }});
  list.push_back({idle ? 0.8 : 0.3, "type invalid text", [this] {
                    typeInto(QLatin1String(oneOf(kInputFields)),
                             QString::fromUtf8(oneOf(kInvalidTexts)));
                  }});
  list.push_back({idle ? 0.3 : 0.1, "type extreme number", [this] {
                    typeInto(QLatin1String(oneOf(kInputFields)),
                             QString::fromUtf8(oneOf(kExtremeTexts)));
                  }});
  list.push_back({0.2, "type into an output field", [this] {
                    typeIntoReadOut(QLatin1String(oneOf(kOutputFields)),
                                    QString::fromUtf8(oneOf(kInvalidTexts)));
                  }});
  list.push_back({idle ? 3.0 : 0.3, "type aimed directions", [this] { typeAimedDirections(); }});

  QPushButton* help = app_->configWindow()->findChild<QPushButton*>(QStringLiteral("cmdHelp"));
  if (help && help->isEnabled())
    list.push_back({0.2, "key h on help", [this, help] {
                      const std::size_t before = program_->launcher.starts.size();
                      QTest::keyClick(help, Qt::Key_H);
                      afterEvent_ = [this, before]() -> std::string {
                        const auto& starts = program_->launcher.starts;
                        return starts.size() == before + 1 ? std::string()
                                                           : "h on help started nothing";
                      };
                    }});
}

void EventDriver::pressEnter(QWidget* window)
{
  QWidget* target = keyTarget(window);
  if (QPushButton* pressed = enterButton(window, target)) {
    const ProgramView v(*app_);
    const std::pair<QPushButton*, Control> known[] = {
        {v.five[0], Control::Start},         {v.five[1], Control::Quit},
        {v.five[2], Control::Version},       {v.five[3], Control::Help},
        {v.five[4], Control::Simulation},    {v.statusClose, Control::StatusClose},
        {v.drawClose, Control::DrawClose},   {v.aboutOK, Control::AboutOK},
        {v.aboutSysInfo, Control::AboutSysInfo}};
    bool found = false;
    for (const auto& [button, control] : known)
      if (button == pressed) {
        expectPress(control);
        found = true;
      }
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
  if (s.stepCount != stepsBefore + 1)
    duringEvent_ += "a tick made " + std::to_string(s.stepCount - stepsBefore) + " steps; ";
  if (s.hitCountAB > hitsBefore + 1)
    duringEvent_ += "one tick counted several collisions; ";
  if (s.hitCountAB == hitsBefore)
    return;
  ++tally_.collisions;
  if (csTicked_)
    enter(Phase::CollisionView);
  afterEvent_ = [this, beepsBefore]() -> std::string {
    return program_->beeper.beeps > beepsBefore ? std::string()
                                                       : "a collision without a beep";
  };
}

void EventDriver::ticksBehindBox()
{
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
    return QPoint(static_cast<int>(below(side)), static_cast<int>(below(side)));
  };
  list.push_back({3, "picDraw mouse press", [this, pic, inside] {
                    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                       Qt::MiddleButton};
                    QTest::mouseClick(pic, oneOf(buttons), {}, inside());
                  }});
  list.push_back({10, "picDraw mouse move", [this, pic, inside, side] {
                    // Now and then a drag with a button held, which may leave the surface.
                    const bool drag = chance(0.2);
                    const QPoint at = drag ? QPoint(static_cast<int>(below(3 * side)) - side,
                                                    static_cast<int>(below(3 * side)) - side)
                                           : inside();
                    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(pic->mapToGlobal(at)),
                                     Qt::NoButton, drag ? Qt::LeftButton : Qt::NoButton,
                                     Qt::NoModifier);
                    QApplication::sendEvent(pic, &move);
                  }});
  list.push_back({10, "picDraw key", [this, pic] {
                    const char keys[] = "2468+-79";
                    const char others[] = "5013a*/ ";
                    const char key = chance(0.85) ? keys[below(8)] : others[below(8)];
                    if (chance(0.2) && key >= '0' && key <= '9')
                      QTest::keyClick(pic, static_cast<Qt::Key>(Qt::Key_0 + (key - '0')),
                                      Qt::KeypadModifier);
                    else
                      QTest::keyClick(pic, key);
                  }});
}

} // namespace spherion::stress
