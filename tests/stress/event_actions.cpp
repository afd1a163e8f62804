// The events the stress driver can send at the configuration window: clicks and typing.
#include "event_driver.h"

#include "application.h"
#include "config_window.h"
#include "sim_state.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace spherion::stress {

namespace {

// The ten parameter inputs, in the order the valid-text event relies on: two masses, two speeds,
// then six directions.
const char* const kInputFields[] = {"txtMA",    "txtMB",    "txtVA",    "txtVB",    "txtDA(0)",
                                    "txtDA(1)", "txtDA(2)", "txtDB(0)", "txtDB(1)", "txtDB(2)"};
// Read-out fields that typing is aimed at; any change the typing makes is recorded.
const char* const kOutputFields[] = {"txtAA(0)", "txtAB(2)", "txtDN(1)", "txtAT(0)", "txtDC(2)"};

const char* const kValidMasses[] = {"10.0", "1",   "0.5", "250",  "1e3",
                                    "3.25", " 7 ", "+2",  "0.05", "80"};
// The speeds include 0, while kMovingSpeeds below holds only positive ones for the aimed event.
const char* const kValidSpeeds[] = {"0", "50.0", "120", "300", "30.5", "1e2", "0.001", "75", "500"};
const char* const kValidDirections[] = {"1", "-1", "0", "0.5", "-0.25", "2", "1e-5", "-3e2", "0.0"};
const char* const kMovingSpeeds[] = {"50.0", "30.0", "120", "200", "75.5", "300"};
// Not numbers, or numbers out of bounds for masses and speeds.
const char* const kInvalidTexts[] = {"",    "abc",   "1,5", "1..2", "--1", "0x10", "e5", "nan",
                                     "inf", "1e999", "-",   " ",    "1 2", "0",    "-5", "-0.1"};
// Accepted, but far from what the box is made for.
const char* const kExtremeTexts[] = {"1e100",  "1e50",  "9.99e49", "1e-300", "1e-320",
                                     "-1e308", "1e308", "4e-3",    "1e300"};

} // namespace

// Rebuilt for each event from the windows' current state and the driver's phase; each Candidate
// holds a relative weight, a kind used in reports, and the action.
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

// A press is expected only from an enabled button, but the click is sent either way, so disabled
// buttons are exercised too.
void EventDriver::click(QPushButton* button, Control control)
{
  if (button->isEnabled())
    expectPress(control);
  QTest::mouseClick(button, Qt::LeftButton);
}

void EventDriver::addButtonClicks(std::vector<Candidate>& list)
{
  // Buttons that don't exist or aren't shown are skipped; a disabled one gets weight 0.3 whatever
  // its own weight, and its kind is marked as disabled.
  const ProgramView v(*app_);
  const auto add = [&](QPushButton* b, Control control, double enabledWeight) {
    if (!b || !ProgramView::shown(b))
      return;
    const bool enabled = b->isEnabled();
    const std::string kind =
        "click " + nameOf(b->window()) + "." + nameOf(b) + (enabled ? "" : " (disabled)");
    list.push_back(
        {enabled ? enabledWeight : 0.3, kind, [this, b, control] { click(b, control); }});
  };
  const Control five[] = {Control::Start, Control::Quit, Control::Version, Control::Help,
                          Control::Simulation};
  // Parallel to five and to v.five by index; when both are enabled, Start at 5 is picked about
  // sixty times as often as Quit at 0.08.
  const double fiveWeights[] = {5, 0.08, 0.8, 0.4, 2.5};
  for (std::size_t i = 0; i < v.five.size(); ++i)
    add(v.five[i], five[i], fiveWeights[i]);
  // Stop and End are weighted up while the driver's phase is Paused.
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
  // A missing field throws instead of being recorded as an event result.
  auto* edit = app_->configWindow()->findChild<QLineEdit*>(field);
  if (!edit)
    throw std::runtime_error("no field " + field.toStdString());
  // Select all followed by Backspace clears the field through key events; if the field then
  // differs from the typed text, both texts are added to duringEvent_.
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
  // The field gets focus but nothing is selected, so one Backspace acts at the cursor before the
  // text is typed; any change from the earlier text is recorded.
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
    // A's direction is B minus A on each axis and B's is the opposite, with three decimals: A at x
    // 0 and B at x 10 give 10.000 and -10.000.
    const double d = s.b().position[kAxes[k]] - s.a().position[kAxes[k]];
    typeInto(QStringLiteral("txtDA(%1)").arg(k), QString::number(d, 'f', 3));
    typeInto(QStringLiteral("txtDB(%1)").arg(k), QString::number(-d, 'f', 3));
  }
  // Speeds come only from kMovingSpeeds, none of which is zero.
  typeInto(QStringLiteral("txtVA"), QLatin1String(oneOf(kMovingSpeeds)));
  typeInto(QStringLiteral("txtVB"), QLatin1String(oneOf(kMovingSpeeds)));
}

void EventDriver::addTextEvents(std::vector<Candidate>& list)
{
  // Typing events are weighted up while the phase is Idle.
  const bool idle = phase_ == Phase::Idle;
  list.push_back({1.0, "toggle chkCS", [this] {
                    QCheckBox* box =
                        app_->configWindow()->findChild<QCheckBox*>(QStringLiteral("chkCS"));
                    // csTicked_ is flipped before the click, so it holds the state the box is
                    // expected to have after it; the click lands 6 pixels in, at half height.
                    csTicked_ = !csTicked_;
                    // On the box itself, not the caption's far end.
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                  }});
  list.push_back({idle ? 3.0 : 0.5, "type valid text", [this] {
                    // f below 2 picks a mass text, below 4 a speed text, and otherwise a direction
                    // text, matching the order of kInputFields.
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
  // Invalid texts are typed into a read-out field, whose text should stay as it was.
  list.push_back({0.2, "type into an output field", [this] {
                    typeIntoReadOut(QLatin1String(oneOf(kOutputFields)),
                                    QString::fromUtf8(oneOf(kInvalidTexts)));
                  }});
  list.push_back({idle ? 3.0 : 0.3, "type aimed directions", [this] { typeAimedDirections(); }});

  QPushButton* help = app_->configWindow()->findChild<QPushButton*>(QStringLiteral("cmdHelp"));
  // Offered only while help is enabled; the launcher's start count is taken before the key, and
  // afterEvent_ then requires exactly one more start, returning an empty string on success.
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

} // namespace spherion::stress
