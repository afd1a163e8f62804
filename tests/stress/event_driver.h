#pragma once

#include "fake_desktop.h"
#include "protocol_check.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

class QPushButton;
class QWidget;

namespace spherion {
class Application;
} // namespace spherion

namespace spherion::stress {

// A widget's object name, as the tallies and messages name it.
std::string nameOf(const QWidget* w);

// What a stress run did: events per kind, phases entered, programs started.
struct Tally {
  std::map<std::string, long> events;
  std::array<long, kPhaseCount> phasesEntered{};
  long programs = 0;
  long collisions = 0;

  void add(const Tally& other);
  std::string report() const;
};

// Sends seeded random user events to a whole program built with fake desktop services,
// keeps its own idea of the protocol's phase from what it did, and checks after every
// event that the program agrees, has no NaN in its state and logged nothing unexpected.
// "quit" ends a program; the next event goes to a freshly started one.
class EventDriver {
public:
  EventDriver(std::uint32_t seed, Tally& tally);
  ~EventDriver();
  EventDriver(const EventDriver&) = delete;
  EventDriver& operator=(const EventDriver&) = delete;

  // Sends `count` events. Returns the first failure with the events that led to it, or
  // an empty text.
  std::string run(int count);

private:
  // The controls whose press the driver knows the meaning of.
  enum class Control {
    Start,
    Quit,
    Version,
    Help,
    Simulation,
    TraceStop,
    TraceEnd,
    TraceQuit,
    StatusClose,
    DrawClose,
    AboutOK,
    AboutSysInfo,
  };
  struct Candidate {
    double weight;
    std::string kind;
    std::function<void()> act;
  };
  // Records message boxes instead of showing them. A real box runs its own event loop, in
  // which the trace timer goes on ticking: whileShown stands for what happens meanwhile.
  class ModalMessages final : public MessageSink {
  public:
    std::vector<spherion::testing::FakeMessages::Box> boxes;
    std::function<void()> whileShown;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    void message(QWidget* parent, const QString& title, const QString& text) override;
    bool question(QWidget* parent, const QString& title, const QString& text) override;
  };
  struct Program {
    spherion::testing::FakeLauncher launcher;
    ModalMessages messages;
    spherion::testing::FakeBeeper beeper;
    int quits = 0;
    std::unique_ptr<Application> app;
  };

  void startProgram();
  void endProgram();
  std::vector<Candidate> candidates();
  std::string checkAfterEvent();
  void watchBatchRun();

  // The model: what a press of an enabled control leads to. Called before the event.
  void expectPress(Control control);
  void enter(Phase phase);
  bool inputAccepted() const;
  int errorBoxes() const;
  std::string parameterFields() const;

  // Events (event_actions.cpp).
  void addButtonClicks(std::vector<Candidate>& list);
  void addTextEvents(std::vector<Candidate>& list);
  void addWindowKeysAndCloses(std::vector<Candidate>& list);
  void addRunEvents(std::vector<Candidate>& list);
  void addViewEvents(std::vector<Candidate>& list);
  void click(QPushButton* button, Control control);
  void pressEnter(QWidget* window);
  void pressEsc(QWidget* window);
  void closeFrame(QWidget* window);
  void tick();
  void ticksBehindBox();
  void typeInto(const QString& field, const QString& text);
  // Keys typed into a read-out field must leave it as it was.
  void typeIntoReadOut(const QString& field, const QString& text);
  void typeAimedDirections();

  // Random choices.
  std::size_t below(std::size_t n) { return rng_() % n; }
  bool chance(double p) { return below(1000000) < p * 1000000; }
  template <typename T, std::size_t N>
  const T& oneOf(const T (&items)[N])
  {
    return items[below(N)];
  }

  std::mt19937 rng_;
  Tally& tally_;
  std::unique_ptr<Program> program_;
  Application* app_ = nullptr;

  Phase phase_ = Phase::Idle;
  bool aboutOpen_ = false;
  bool csTicked_ = false;
  int expectedErrors_ = 0;
  int expectedQuits_ = 0;
  bool batchInProgress_ = false;
  bool batchSeen_ = false;
  std::string duringEvent_; // what went wrong inside the event itself
  // Only ticks and runs move the spheres or count steps; every other event must not.
  struct Motion {
    std::array<double, 6> positions{};
    std::int64_t steps = 0;
    bool operator==(const Motion&) const = default;
  };
  Motion motion() const;
  Motion motionBefore_;
  bool motionAllowed_ = false;
  std::array<double, 6> positionsBeforeBatch_{};
  std::function<std::string()> afterEvent_;
  std::deque<std::string> recent_;
};

} // namespace spherion::stress
