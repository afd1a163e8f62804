// Shows the program's windows on the current display in a chosen state and prints their
// window ids, so that scripts/screenshots.sh can photograph them. It stays until killed.
//   spherion-screens startup   the configuration window after start-up
//   spherion-screens batch     a batch run of the default parameters, finished
//   spherion-screens error     the message of a rejected mass
#include "application.h"
#include "config_window.h"
#include "desktop.h"
#include "start.h"
#include "status_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

// Nothing to start from a screenshot session, and no beep.
class NoLauncher final : public spherion::ProcessLauncher {
public:
  bool startDetached(const QString&, const QStringList&, spherion::WindowMode) override
  {
    return false;
  }
  bool openUrl(const QString&) override { return false; }
};

class NoBeep final : public spherion::Beeper {
public:
  void beep() override {}
};

void report(const char* name, QWidget* window)
{
  std::printf("%s 0x%llx\n", name, static_cast<unsigned long long>(window->winId()));
}

} // namespace

int main(int argc, char* argv[])
{
  QApplication qtApp(argc, argv);
  const QString stage = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("startup");
  NoLauncher launcher;
  spherion::SystemMessages messages;
  NoBeep beeper;
  spherion::Application app(spherion::Desktop{launcher, messages, beeper});
  spherion::Main(app);
  spherion::ConfigWindow* config = app.configWindow();

  if (stage == QLatin1String("batch"))
    config->form().cmdSimulation->click();

  // Give the windows time to map and paint before the ids are handed out.
  QTimer::singleShot(800, [&] {
    if (stage != QLatin1String("error"))
      report("config", config);
    if (app.statusWindow())
      report("status", app.statusWindow());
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
