// Shows the program's windows on the current display in a chosen state and prints their
// window ids, so that scripts/screenshots.sh can photograph them. It stays until killed.
//   spherion-screens startup   the configuration window after start-up
//   spherion-screens batch     a batch run of the default parameters, finished
//   spherion-screens error     the message of a rejected mass
//   spherion-screens trace     an animated run of the default parameters a few steps in
//   spherion-screens draw      the collision view at the first collision of an oblique
//                              meeting, where all four path lines part
//   spherion-screens about     the version window
// The runs are stepped here rather than by their timer, so every session shows the same.
#include "about_launcher.h"
#include "about_window.h"
#include "animated_run.h"
#include "application.h"
#include "collision_view.h"
#include "config_window.h"
#include "desktop.h"
#include "draw_window.h"
#include "fake_desktop.h"
#include "status_window.h"
#include "trace_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void report(const char* name, QWidget* window)
{
  std::printf("%s 0x%llx\n", name, static_cast<unsigned long long>(window->winId()));
}

// Steps taken before the trace window is photographed: both spheres well inside the box,
// apart and at different depths.
constexpr int kTraceSteps = 8;
// The oblique meeting below collides in its second step; this is ample.
constexpr int kStepsToCollision = 100;

// Unequal masses, A a little off B's line: the lines before and after the impact point
// four different ways. (The default parameters meet head on, where each sphere's line
// after the impact covers its line before.)
void typeObliqueMeeting(const spherion::ConfigForm& f)
{
  const auto put = [](QLineEdit* field, const char* text) {
    field->setText(QString::fromLatin1(text));
  };
  put(f.txtMA, "10");
  put(f.txtMB, "25");
  put(f.txtVA, "200");
  put(f.txtVB, "150");
  const char* dirA[3] = {"0.1", "-1", "0.05"};
  const char* dirB[3] = {"0", "1", "0"};
  for (int k = 0; k < 3; ++k) {
    put(f.txtDA[k], dirA[k]);
    put(f.txtDB[k], dirB[k]);
  }
}

// Starts an animated run and steps it `steps` times, or until the collision view opens.
// The timer is stopped behind the scenes so the picture holds still; the buttons stay as
// a running run shows them.
void stepRun(spherion::Application& app, int steps)
{
  app.configWindow()->form().cmdStart->click();
  spherion::AnimatedRun* run = app.animatedRun();
  if (!run || !run->window())
    return;
  for (int i = 0; i < steps; ++i) {
    run->advanceOneTick();
    spherion::CollisionView* view = app.collisionView();
    if (view && view->window() && view->window()->isVisible())
      break;
  }
  run->window()->tmrTrace()->stop();
}

} // namespace

int main(int argc, char* argv[])
{
  QApplication qtApp(argc, argv);
  const QString stage = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("startup");
  // Nothing to start from a screenshot session, and no beep; message boxes are real.
  spherion::testing::FakeLauncher launcher;
  launcher.urlsOpen = false;
  spherion::SystemMessages messages;
  spherion::testing::FakeBeeper beeper;
  spherion::Application app(spherion::Desktop{launcher, messages, beeper});
  app.start();
  spherion::ConfigWindow* config = app.configWindow();

  if (stage == QLatin1String("batch"))
    config->form().cmdSimulation->click();
  if (stage == QLatin1String("trace"))
    stepRun(app, kTraceSteps);
  if (stage == QLatin1String("draw")) {
    typeObliqueMeeting(config->form());
    config->form().chkCS->setChecked(true);
    stepRun(app, kStepsToCollision);
  }
  if (stage == QLatin1String("about"))
    config->form().cmdVersion->click();

  // Give the windows time to map and paint before the ids are handed out.
  QTimer::singleShot(800, [&] {
    if (stage != QLatin1String("error"))
      report("config", config);
    if (app.statusWindow())
      report("status", app.statusWindow());
    if (stage == QLatin1String("trace") && app.animatedRun() && app.animatedRun()->window())
      report("trace", app.animatedRun()->window());
    if (stage == QLatin1String("draw") && app.collisionView() && app.collisionView()->window())
      report("draw", app.collisionView()->window());
    if (app.about().window())
      report("about", app.about().window());
    if (stage == QLatin1String("error")) {
      std::printf("root 0x0\n");
      std::fflush(stdout);
      config->form().txtMA->setText(QStringLiteral("-5"));
      QTimer::singleShot(0, config->form().cmdStart, &QPushButton::click);
    }
    std::printf("ready\n");
    std::fflush(stdout);
  });
  return qtApp.exec();
}
