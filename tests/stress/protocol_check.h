#pragma once

#include <QStringList>

#include <string>
#include <vector>

class QPushButton;
class QWidget;

namespace spherion {
class Application;
} // namespace spherion

namespace spherion::stress {

// The phases of the button protocol, as the driver believes the program to be in.
enum class Phase { Idle, Running, Paused, CollisionView, BatchRunning, BatchFinished };
inline constexpr int kPhaseCount = 6;
const char* phaseName(Phase phase);

// The program's windows and controls as a user sees them; null where a window is closed.
struct ProgramView {
  explicit ProgramView(Application& app);

  QWidget* config = nullptr;
  QWidget* trace = nullptr;
  QWidget* status = nullptr;
  QWidget* draw = nullptr;
  QWidget* about = nullptr;

  // "start", "quit", "version", "help" and the simulation button of frmConfig.
  std::vector<QPushButton*> five;
  QPushButton* traceStop = nullptr;
  QPushButton* traceEnd = nullptr;
  QPushButton* traceQuit = nullptr;
  QPushButton* statusClose = nullptr;
  QPushButton* drawClose = nullptr;
  QPushButton* aboutOK = nullptr;
  QPushButton* aboutSysInfo = nullptr;
  bool timerActive = false;

  static bool shown(const QWidget* w);
};

// Every rule of the button protocol that the program breaks in `phase`, one line each:
// the five buttons enabled exactly when idle, the timer running exactly in a running
// animated run, the status window's "close" enabled only after a finished batch run, and
// which windows and buttons each phase shows.
std::vector<std::string> protocolViolations(const ProgramView& view, Phase phase);

// One tick of tmrTrace delivered the way the event loop does when the timer is due, so it
// goes through the run's own connection. False, and nothing happens, while it is stopped.
bool deliverTick(Application& app);

// Every NaN among the positions, velocities, directions, the collision frame and the
// collision scene.
std::vector<std::string> nanViolations(Application& app);

// Drops QTest's notes about events nobody accepted and the offscreen platform's about
// window calls it lacks; keeps and counts every other message.
void installMessageFilter();
// Messages other than those notes since the last call, and forgets them.
QStringList takeUnexpectedMessages();

} // namespace spherion::stress
