// Runs an animated run on its real 100 ms timer for a number of ticks (600 unless given)
// and reports how far the ticks fell behind the ideal pace. Takes a minute; run by hand.
#include "quiet_host.h"
#include "sim_state.h"
#include "trace_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
  using namespace spherion;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int ticks = argc > 1 ? std::atoi(argv[1]) : 600;
  constexpr double kPeriodMs = 100;

  bench::QuietRun quiet;
  SimState& s = quiet.s;
  AnimatedRun& run = quiet.run;

  QElapsedTimer clock;
  double worstLateMs = 0, worstEarlyMs = 0;
  quiet.startTicking();
  clock.start();
  QObject::connect(run.window()->tmrTrace(), &QTimer::timeout, [&] {
    const double elapsed = clock.nsecsElapsed() / 1e6;
    const double offset = elapsed - s.stepCount * kPeriodMs;
    worstLateMs = std::max(worstLateMs, offset);
    worstEarlyMs = std::min(worstEarlyMs, offset);
    if (s.stepCount >= ticks)
      app.quit();
  });
  app.exec();

  const double totalMs = clock.nsecsElapsed() / 1e6;
  const double driftMs = totalMs - ticks * kPeriodMs;
  std::printf("%d ticks in %.1f ms (ideal %.0f ms): drift %+.1f ms, %s one tick\n", ticks, totalMs,
              ticks * kPeriodMs, driftMs, std::abs(driftMs) > kPeriodMs ? "beyond" : "within");
  std::printf("tick offsets from the ideal pace: latest %+.2f ms, earliest %+.2f ms\n", worstLateMs,
              worstEarlyMs);
  return 0;
}
