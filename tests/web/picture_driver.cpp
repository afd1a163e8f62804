// The desktop's pictures of a run as PNG files, for the browser tests to hold the page's
// pictures against. The program is the real one, offscreen: the scenario is opened, the run
// started and ticked, the collision view's keys typed on its surface, and what the trace
// window and the collision view hold is written out. Arguments act in their order:
//   --scenario FILE   opens the scenario file (before any run; default: start-up's values)
//   --situation       ticks "collision situation"
//   --ticks N         starts the run unless it runs, then N ticks of its timer (fewer when
//                     the collision view opens, which holds the run)
//   --to-collision    starts the run unless it runs, then ticks until the collision view opens
//   --key NAME        a key typed on the collision view's surface ("7", "+", "Space", "Left")
//   --trace FILE      writes the trace window's picture
//   --draw FILE       writes the collision view's picture
// Each picture written prints "FILE txtET" (the status window's time) on standard output.
// Exit status 0, or 2 with the reason on standard error.
#include "animated_run.h"
#include "application.h"
#include "collision_view.h"
#include "config_window.h"
#include "draw_window.h"
#include "fake_desktop.h"
#include "status_window.h"
#include "trace_surface.h"
#include "trace_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

namespace {

using spherion::Application;

// Far beyond any shipped scenario's first collision, short of hanging on one without any.
constexpr int kTickLimit = 100000;

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool viewShown(const Application& app)
{
  const spherion::CollisionView* view = app.collisionView();
  return view && view->window() && view->window()->isVisible();
}

// Ticks through the timer's own signal, as the test programs do, not on the 100 ms clock.
void tick(Application& app, int count, bool untilView)
{
  if (app.phase() == spherion::RunPhase::Idle)
    app.configWindow()->form().cmdStart->click();
  spherion::AnimatedRun* run = app.animatedRun();
  if (!run || !run->window() || !run->window()->tmrTrace()->isActive())
    throw Failure("the run did not start");
  for (int n = 0; n < count; ++n) {
    QMetaObject::invokeMethod(run->window()->tmrTrace(), "timeout", Qt::DirectConnection);
    if (viewShown(app))
      return;
  }
  if (untilView)
    throw Failure("no collision view within the ticks allowed");
}

// A key as the keyboard sends it: the character, or none for arrows and the like.
void typeKey(Application& app, const QString& name)
{
  if (!viewShown(app))
    throw Failure("no collision view to type on");
  const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
  if (sequence.count() != 1)
    throw Failure("not a key: " + name.toStdString());
  const int key = sequence[0].key();
  QString text;
  if (key == Qt::Key_Space)
    text = QStringLiteral(" ");
  else if (key > Qt::Key_Space && key < 0x7f)
    text = QChar(key);
  QWidget* surface = app.collisionView()->window()->picDraw();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(surface, &press);
  QCoreApplication::sendEvent(surface, &release);
}

void writePng(const QImage& image, const QString& path, const Application& app)
{
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
    throw Failure("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
  const spherion::StatusWindow* status = app.statusWindow();
  const QLineEdit* et = status ? status->findChild<QLineEdit*>(QStringLiteral("txtET")) : nullptr;
  std::printf("%s %s\n", qPrintable(path), et ? qPrintable(et->text()) : "-");
}

void act(Application& app, const QStringList& args)
{
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    const auto value = [&]() -> QString {
      if (++i >= args.size())
        throw Failure(a.toStdString() + " needs a value");
      return args[i];
    };
    if (a == QLatin1String("--scenario")) {
      if (!app.openScenario(value()))
        throw Failure("the scenario could not be opened");
    } else if (a == QLatin1String("--situation")) {
      app.configWindow()->form().chkCS->setChecked(true);
    } else if (a == QLatin1String("--ticks")) {
      bool ok = false;
      const int count = value().toInt(&ok);
      if (!ok || count < 0)
        throw Failure("--ticks needs a count");
      tick(app, count, false);
    } else if (a == QLatin1String("--to-collision")) {
      tick(app, kTickLimit, true);
    } else if (a == QLatin1String("--key")) {
      typeKey(app, value());
    } else if (a == QLatin1String("--trace")) {
      spherion::AnimatedRun* run = app.animatedRun();
      if (!run || !run->window())
        throw Failure("no trace window");
      writePng(run->window()->picTrace()->image(), value(), app);
    } else if (a == QLatin1String("--draw")) {
      if (!viewShown(app))
        throw Failure("no collision view");
      writePng(app.collisionView()->window()->picDraw()->canvas().image(), value(), app);
    } else {
      throw Failure("unknown argument " + a.toStdString());
    }
  }
}

} // namespace

int main(int argc, char* argv[])
{
  QApplication qtApp(argc, argv);
  spherion::testing::FakeDesktop desktop;
  Application app(desktop.desktop(), [] {});
  if (!app.start()) {
    std::fprintf(stderr, "spherion-pictures: the program did not start\n");
    return 2;
  }
  try {
    act(app, QCoreApplication::arguments());
  } catch (const Failure& failure) {
    std::fprintf(stderr, "spherion-pictures: %s\n", failure.what());
    for (const auto& box : desktop.messages.boxes)
      std::fprintf(stderr, "  %s\n", qPrintable(box.text));
    return 2;
  }
  return 0;
}
