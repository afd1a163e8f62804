/*
 * Checks the running program from outside for a stress driver. ProgramView takes one snapshot of
 * the windows, buttons and trace timer that Application has at that moment. protocolViolations
 * compares a snapshot with the phase the driver believes the program is in and returns one line
 * per broken rule. deliverTick steps a run without waiting for real time, and nanViolations scans
 * the simulation state, and the collision scene if a view exists, for NaN. installMessageFilter
 * must come before takeUnexpectedMessages can report anything; both share a mutex-guarded list,
 * and kept messages still go on to the handler installed before.
 */
#include "protocol_check.h"

#include "about_launcher.h"
#include "about_window.h"
#include "animated_run.h"
#include "application.h"
#include "collision_view.h"
#include "config_window.h"
#include "draw_window.h"
#include "sim_state.h"
#include "status_window.h"
#include "trace_window.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>

#include <cmath>

namespace spherion::stress {

// Gives the phase text used in violation reports; every enumerator has a case, so "?" is reached
// only for a value outside the enum.
const char* phaseName(Phase phase)
{
  switch (phase) {
  case Phase::Idle: return "Idle";
  case Phase::Running: return "Animated run, running";
  case Phase::Paused: return "Animated run, paused";
  case Phase::CollisionView: return "Collision view";
  case Phase::BatchRunning: return "Batch run, running";
  case Phase::BatchFinished: return "Batch run, finished";
  }
  return "?";
}

namespace {

// Finds the button by object name anywhere below window. A null window, or no child of that name
// and type, gives null, which the rules treat as a missing, not-enabled button.
QPushButton* buttonOf(QWidget* window, const char* name)
{
  return window ? window->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

// Collects the broken rules with a short name each.
class Rules {
public:
  // Records the rule only when it fails, so an empty broken list means the snapshot passed every
  // check.
  void require(bool holds, const std::string& rule)
  {
    if (!holds)
      broken.push_back(rule);
  }
  std::vector<std::string> broken;
};

// A null button counts as not enabled: a rule demanding an enabled button fails on it, one
// demanding a disabled button passes.
bool enabled(const QPushButton* b)
{
  return b && b->isEnabled();
}

} // namespace

// The snapshot is never refreshed, so the driver must build a new view after every action;
// pointers stay null for windows Application lacks at that moment.
ProgramView::ProgramView(Application& app)
{
  config = app.configWindow();
  // One entry is pushed per name, even a null one, so five always holds five entries in this
  // order.
  for (const char* name : {"cmdStart", "cmdQuit", "cmdVersion", "cmdHelp", "cmdSimulation"})
    five.push_back(buttonOf(config, name));

  // Without a run or its trace window, trace and its three buttons stay null and timerActive stays
  // false.
  if (AnimatedRun* run = app.animatedRun(); run && run->window()) {
    TraceWindow* w = run->window();
    trace = w;
    traceStop = w->cmdStop();
    traceEnd = w->cmdEnd();
    traceQuit = w->cmdQuit();
    // Only the timer's state at this moment is copied, not the timer.
    timerActive = w->tmrTrace()->isActive();
  }
  status = app.statusWindow();
  statusClose = buttonOf(status, "cmdClose");
  // With no collision view, draw stays null and buttonOf then makes drawClose null too.
  if (CollisionView* view = app.collisionView())
    draw = view->window();
  drawClose = buttonOf(draw, "cmdClose");
  about = app.about().window();
  aboutOK = buttonOf(about, "cmdOK");
  aboutSysInfo = buttonOf(about, "cmdSysInfo");
}

// A null window counts as hidden, so a closed window satisfies every "not shown" rule.
bool ProgramView::shown(const QWidget* w)
{
  return w && w->isVisible();
}

// The three flags split the six phases into idle, the three animated ones and the two batch ones;
// exactly one is true for any phase.
std::vector<std::string> protocolViolations(const ProgramView& v, Phase phase)
{
  Rules r;
  const bool idle = phase == Phase::Idle;
  const bool animated =
      phase == Phase::Running || phase == Phase::Paused || phase == Phase::CollisionView;
  const bool batch = phase == Phase::BatchRunning || phase == Phase::BatchFinished;

  r.require(ProgramView::shown(v.config), "frmConfig is shown");
  // Each of the five must be enabled when idle and disabled in every other phase. A null entry
  // fails in every phase and is named generically, having no object name.
  for (QPushButton* b : v.five)
    r.require(b && b->isEnabled() == idle,
              (b ? b->objectName().toStdString() : std::string("a button of frmConfig")) +
                  (idle ? " enabled" : " disabled"));

  // Only Running demands an active timer; Paused and CollisionView both demand it stopped.
  r.require(v.timerActive == (phase == Phase::Running), "tmrTrace runs exactly while running");

  // "close" of frmStatus: enabled only after a finished batch run.
  r.require(!enabled(v.statusClose) || phase == Phase::BatchFinished,
            "frmStatus close enabled only after a finished batch run");
  // Together with the rule above, this makes an enabled statusClose equivalent to being in
  // BatchFinished.
  if (phase == Phase::BatchFinished)
    r.require(enabled(v.statusClose), "frmStatus close enabled after a finished batch run");
  // The status window must be shown in all five non-idle phases.
  r.require(ProgramView::shown(v.status) == (animated || batch),
            "frmStatus shown exactly during a run");

  // frmTrace: shown through the animated run, with its buttons as the phase has them.
  r.require(ProgramView::shown(v.trace) == animated,
            "frmTrace shown exactly during an animated run");
  // Stop and end must be enabled in Running and Paused and disabled in CollisionView; quit must be
  // enabled in all three.
  if (animated) {
    const bool viewing = phase == Phase::CollisionView;
    r.require(enabled(v.traceStop) == !viewing, viewing ? "stop disabled" : "stop enabled");
    r.require(enabled(v.traceEnd) == !viewing, viewing ? "end disabled" : "end enabled");
    r.require(enabled(v.traceQuit), "quit of frmTrace enabled");
    // The caption must read "resume" only while paused, "stop" in Running and CollisionView; a
    // null traceStop fails this rule.
    const QString caption =
        phase == Phase::Paused ? QStringLiteral("resume") : QStringLiteral("stop");
    r.require(v.traceStop && v.traceStop->text() == caption,
              "stop button reads " + caption.toStdString());
  }

  // frmDraw: shown exactly in the collision view, its "close" never disabled.
  r.require(ProgramView::shown(v.draw) == (phase == Phase::CollisionView),
            "frmDraw shown exactly in the collision view");
  // Close is checked only while frmDraw is shown, so a hidden draw window raises nothing here.
  if (ProgramView::shown(v.draw))
    r.require(enabled(v.drawClose), "close of frmDraw enabled");
  return r.broken;
}

// Returns false without sending anything when there is no run, no trace window or no active timer.
bool deliverTick(Application& app)
{
  AnimatedRun* run = app.animatedRun();
  QTimer* timer = run && run->window() ? run->window()->tmrTrace() : nullptr;
  if (!timer || !timer->isActive())
    return false;
  // An event with the timer's own id is handled by QTimer as its expiry, so the run's connection
  // runs before sendEvent returns.
  QTimerEvent due(timer->timerId());
  QCoreApplication::sendEvent(timer, &due);
  return true;
}

// Each NaN scalar or vector component adds one line named by the quantity and, for vectors, the
// axis; infinities are not reported.
std::vector<std::string> nanViolations(Application& app)
{
  const SimState& s = app.state();
  std::vector<std::string> found;
  const auto number = [&](const std::string& name, double v) {
    if (std::isnan(v))
      found.push_back(name + " is NaN");
  };
  const auto vector = [&](const std::string& name, const Vec3& v) {
    for (Axis k : kAxes)
      number(name + "." + axisLetter(k), v[k]);
  };
  // The first letter picks the sphere and also ends the reported names, as in speedA.
  for (const char* sphere : {"A", "B"}) {
    const Sphere& one = s.sphere(sphere[0] == 'A' ? SphereId::A : SphereId::B);
    number(std::string("speed") + sphere, one.speed);
    number(std::string("directionLength") + sphere, one.directionLength);
  }
  number("lengthN", s.frame.lengthN);
  number("lengthC", s.frame.lengthC);
  number("lengthT", s.frame.lengthT);
  vector("posA", s.a().position);
  vector("posB", s.b().position);
  vector("velA", s.a().velocity);
  vector("velB", s.b().velocity);
  vector("dirA", s.a().direction);
  vector("dirB", s.b().direction);
  vector("vecN", s.frame.n);
  vector("vecC", s.frame.c);
  vector("vecT", s.frame.t);
  // The scene is read only while a collision view exists.
  if (!app.collisionView())
    return found;
  const CollisionScene& scene = app.collisionView()->scene();
  for (const auto& [name, path] : {std::pair{"pathA", &scene.pathA}, {"pathB", &scene.pathB}}) {
    const std::string n = name;
    vector(n + ".back", path->back);
    number(n + ".backLength", path->backLength);
    vector(n + ".centre", path->centre);
    vector(n + ".beforeEnd", path->beforeEnd);
    vector(n + ".afterEnd", path->afterEnd);
  }
  for (const auto& [name, axis] :
       {std::pair{"axisX", &scene.axisX}, {"axisY", &scene.axisY}, {"axisZ", &scene.axisZ}}) {
    vector(std::string(name) + ".from", axis->from);
    vector(std::string(name) + ".to", axis->to);
  }
  // Scans rows 1 to count, never past the end of rows; row 0 is skipped. Columns 1 to 3 are read,
  // and the first NaN row stops the scan, so each model reports at most one row. With count 5 and
  // four rows, only rows 1 to 3 are read.
  const auto points = [&](const char* name, const std::vector<ModelPointRow>& rows, int count) {
    for (int i = 1; i <= count && i < static_cast<int>(rows.size()); ++i)
      for (double v : {rows[i][1], rows[i][2], rows[i][3]}) // a model row's x, y, z
        if (std::isnan(v)) {
          found.push_back(std::string(name) + " row " + std::to_string(i) + " is NaN");
          return;
        }
  };
  points("modelPointsA", scene.model.pointsA, scene.model.pointCountA);
  points("modelPointsB", scene.model.pointsB, scene.model.pointCountB);
  for (const auto& [name, value] :
       {std::pair{"viewZoom", scene.viewZoom}, std::pair{"viewPanX", scene.viewPanX},
        std::pair{"viewPanY", scene.viewPanY}})
    if (std::isnan(value))
      found.push_back(std::string(name) + " is NaN");
  return found;
}

namespace {

// Shared by the handler, which runs on whichever thread logs, and takeUnexpectedMessages; both
// touch the list only under this lock.
QMutex messageLock;
QStringList unexpectedMessages;
// The handler Qt had before installMessageFilter, so kept messages still reach it; null if none
// was installed.
QtMessageHandler previousHandler = nullptr;

// QTest's notes on events nobody took, and the offscreen platform's on window calls it
// leaves out (raise, propagateSizeHints): neither says anything about the program.
bool isNoise(QtMsgType type, const QString& text)
{
  // Only warnings are filtered; the same texts at any other level are kept.
  return type == QtWarningMsg &&
         (text.contains(QLatin1String("not accepted by receiving widget")) ||
          text.startsWith(QLatin1String("This plugin does not support")));
}

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
  // Noise is dropped entirely: neither kept nor passed to previousHandler.
  if (isNoise(type, text))
    return;
  {
    QMutexLocker lock(&messageLock);
    unexpectedMessages << text;
  }
  // Forwarding happens after the lock is released, so the previous handler never runs while
  // holding messageLock.
  if (previousHandler)
    previousHandler(type, context, text);
}

} // namespace

void installMessageFilter()
{
  // Keeps whatever handler Qt had, so filterMessage can forward to it.
  previousHandler = qInstallMessageHandler(filterMessage);
}

QStringList takeUnexpectedMessages()
{
  QMutexLocker lock(&messageLock);
  QStringList taken;
  // Swapping under the lock takes the whole list and leaves it empty, so each message is returned
  // by exactly one call.
  taken.swap(unexpectedMessages);
  return taken;
}

} // namespace spherion::stress
