/*
 * Runs one program at a time under seeded random events and counts what happened. startProgram
 * builds an Application over the fake launcher, the recording message sink and the beeper, resets
 * the driver's model and hooks the parameter fields so a batch run can be watched; endProgram
 * tears it down and flushes deferred deletions. run picks each event by weight from candidates(),
 * snapshots the spheres, clears the per-event state, acts, flushes deletions and asks
 * checkAfterEvent, returning the first failure with up to the last thirty events. Tally sums
 * counts across drivers and renders them as text.
 */
#include "event_driver.h"

#include "application.h"
#include "config_window.h"
#include "number_format.h"
#include "parameter_check.h"
#include "sim_state.h"
#include "start.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <sstream>
#include <stdexcept>

namespace spherion::stress {

std::string nameOf(const QWidget* w)
{
  return w->objectName().toStdString();
}

void Tally::add(const Tally& other)
{
  // operator[] creates a kind missing here at zero before adding, so kinds seen only in other are
  // kept.
  for (const auto& [kind, count] : other.events)
    events[kind] += count;
  for (int p = 0; p < kPhaseCount; ++p)
    phasesEntered[p] += other.phasesEntered[p];
  programs += other.programs;
  collisions += other.collisions;
}

std::string Tally::report() const
{
  std::ostringstream out;
  long total = 0;
  // The map yields kinds in sorted order, so reports from different seeds line up.
  for (const auto& [kind, count] : events) {
    out << "  " << kind << ": " << count << '\n';
    total += count;
  }
  out << "  events in all: " << total << '\n';
  for (int p = 0; p < kPhaseCount; ++p)
    out << "  phase " << phaseName(static_cast<Phase>(p)) << " reached " << phasesEntered[p]
        << " times\n";
  out << "  programs started: " << programs << ", sphere-sphere collisions: " << collisions << '\n';
  return out.str();
}

EventDriver::EventDriver(std::uint32_t seed, Tally& tally) : rng_(seed), tally_(tally)
{
  // The first program exists before run is called; a failed start-up throws out of the
  // constructor.
  startProgram();
}

EventDriver::~EventDriver()
{
  // Safe after endProgram already ran, since endProgram returns at once without a program.
  endProgram();
}

void EventDriver::ModalMessages::error(QWidget* parent, const QString& title, const QString& text)
{
  // Counted later by errorBoxes, which takes only error boxes titled "error".
  boxes.push_back({true, title, text, parent});
  if (whileShown)
    whileShown();
}

void EventDriver::ModalMessages::message(QWidget* parent, const QString& title, const QString& text)
{
  boxes.push_back({false, title, text, parent});
  if (whileShown)
    whileShown();
}

// Asked only before an export replaces a file; the events never choose one, so No.
bool EventDriver::ModalMessages::question(QWidget*, const QString&, const QString&)
{
  if (whileShown)
    whileShown();
  return false;
}

void EventDriver::startProgram()
{
  program_ = std::make_unique<Program>();
  Program* p = program_.get();
  // The desktop services live in the same Program; app is its last member, so it is destroyed
  // before them. The quit callback only counts, so checkAfterEvent decides when the program is
  // replaced.
  p->app = std::make_unique<Application>(Desktop{p->launcher, p->messages, p->beeper},
                                         [p] { ++p->quits; });
  app_ = p->app.get();
  // Set before start(), so boxes shown at start-up already let ticks through; ticksBehindBox needs
  // app_, set just above.
  p->messages.whileShown = [this] { ticksBehindBox(); };
  if (!app_->start())
    throw std::runtime_error("start-up failed: the model file is missing beside the test");
  phase_ = Phase::Idle;
  aboutOpen_ = false;
  csTicked_ = false;
  expectedErrors_ = 0;
  expectedQuits_ = 0;
  batchInProgress_ = false;
  ++tally_.programs;
  // Counted here rather than through enter(), which would skip it when the previous program also
  // ended in Idle.
  ++tally_.phasesEntered[static_cast<int>(Phase::Idle)];
  // The fields exist only once start() has succeeded.
  watchBatchRun();
}

void EventDriver::endProgram()
{
  if (!program_)
    return;
  // The application goes first while the fakes it refers to still exist; windows closed by it are
  // then deleted before the Program goes.
  program_->app.reset();
  app_ = nullptr;
  // Windows that a handler closed are deleted once the event loop would run again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  program_.reset();
}

void EventDriver::watchBatchRun()
{
  // The batch run never returns to the event loop; the set-up rewriting the fields after a
  // rebound is the one moment to look at the program while it runs.
  for (QLineEdit* field : app_->configWindow()->findChildren<QLineEdit*>()) {
    // The field as context object drops the connection when the field is destroyed.
    QObject::connect(field, &QLineEdit::textChanged, field, [this] {
      // Only the first failure of an event is recorded, so one bad run does not add one message
      // per field change.
      if (!batchInProgress_ || !duringEvent_.empty())
        return;
      const ProgramView view(*app_);
      if (!ProgramView::shown(view.status))
        return; // still the set-up before the run starts
      // Tells the batch run's after-event check that BatchRunning was really observed.
      batchSeen_ = true;
      for (const std::string& rule : protocolViolations(view, Phase::BatchRunning))
        duringEvent_ += "during the batch run: " + rule + "; ";
      for (const std::string& nan : nanViolations(*app_))
        duringEvent_ += "during the batch run: " + nan + "; ";
    });
  }
}

void EventDriver::enter(Phase phase)
{
  if (phase != phase_)
    ++tally_.phasesEntered[static_cast<int>(phase)];
  phase_ = phase;
}

// Mirrors the program's input rule: each mass in (0, kMaxMass], each speed in [0, kMaxSpeed], each
// direction three readable numbers not all zero. A missing field or unreadable text rejects the
// input; directions 0, 0, 0 are rejected, 0, -1, 0 accepted.
bool EventDriver::inputAccepted() const
{
  const auto read = [this](const char* name) {
    auto* field = app_->configWindow()->findChild<QLineEdit*>(QLatin1String(name));
    return field ? readNumber(field->text().toStdString()) : std::nullopt;
  };
  const auto mass = [&](const char* name) {
    const auto v = read(name);
    return v && *v > 0 && *v <= kMaxMass;
  };
  const auto speed = [&](const char* name) {
    const auto v = read(name);
    return v && *v >= 0 && *v <= kMaxSpeed;
  };
  const auto direction = [&](const char* x, const char* y, const char* z) {
    bool nonZero = false;
    for (const char* name : {x, y, z}) {
      const auto v = read(name);
      if (!v)
        return false;
      nonZero = nonZero || *v != 0;
    }
    return nonZero;
  };
  return mass("txtMA") && mass("txtMB") && speed("txtVA") && speed("txtVB") &&
         direction("txtDA(0)", "txtDA(1)", "txtDA(2)") &&
         direction("txtDB(0)", "txtDB(1)", "txtDB(2)");
}

std::string EventDriver::parameterFields() const
{
  std::string texts;
  for (const char* name : {"txtMA", "txtMB", "txtVA", "txtVB", "txtDA(0)", "txtDA(1)", "txtDA(2)",
                           "txtDB(0)", "txtDB(1)", "txtDB(2)"}) {
    auto* field = app_->configWindow()->findChild<QLineEdit*>(QLatin1String(name));
    // A missing field shows as "?" so the failure text still lists all ten names.
    texts += std::string(name) + "=\"" + (field ? field->text().toStdString() : "?") + "\" ";
  }
  return texts;
}

EventDriver::Motion EventDriver::motion() const
{
  const SimState& s = app_->state();
  return {{s.a().position.x, s.a().position.y, s.a().position.z, s.b().position.x, s.b().position.y,
           s.b().position.z},
          s.stepCount};
}

// Compared with expectedErrors_ after each event; other boxes such as plain messages are not
// counted.
int EventDriver::errorBoxes() const
{
  int count = 0;
  for (const auto& box : program_->messages.boxes)
    if (box.error && box.title == QLatin1String("error"))
      ++count;
  return count;
}

std::string EventDriver::run(int count)
{
  for (int i = 0; i < count; ++i) {
    std::vector<Candidate> list = candidates();
    double total = 0;
    for (const Candidate& c : list)
      total += c.weight;
    // Dividing by max()+1 keeps `at` in [0, total). With weights 0.5, 0.4 and 12 and at = 1.0: 1.0
    // ≥ 0.5 leaves 0.5, 0.5 ≥ 0.4 leaves 0.1, so the third is chosen.
    double at =
        static_cast<double>(rng_()) / (static_cast<double>(std::mt19937::max()) + 1) * total;
    std::size_t chosen = 0;
    // The size guard makes the last candidate take any rounding remainder; candidates() must not
    // return an empty list.
    while (chosen + 1 < list.size() && at >= list[chosen].weight) {
      at -= list[chosen].weight;
      ++chosen;
    }
    Candidate& event = list[chosen];
    ++tally_.events[event.kind];
    recent_.push_back(std::to_string(i) + ": " + event.kind + " (from " + phaseName(phase_) + ")");
    if (recent_.size() > 30)
      recent_.pop_front();

    // Cleared before the action so expectations set while it runs belong to this event alone.
    afterEvent_ = nullptr;
    duringEvent_.clear();
    motionBefore_ = motion();
    motionAllowed_ = false;
    event.act();
    // Windows a handler closed are gone before the checks, as they would be once the event loop
    // ran again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const std::string failure = checkAfterEvent();
    if (!failure.empty()) {
      std::string text = "after event " + std::to_string(i) + " (" + event.kind + "): " + failure +
                         "\nthe last events:\n";
      for (const std::string& line : recent_)
        text += "  " + line + "\n";
      // The run stops at the first failure; later events are not sent.
      return text;
    }
  }
  return {};
}

} // namespace spherion::stress
