// 600 ticks of an animated run on its real timer at each pace: the wall time they take, and
// how far it falls from 600 periods of that pace. Minutes at 0.25x; run by hand.
#include "quiet_host.h"
#include "sim_state.h"
#include "trace_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace spherion {
namespace {

constexpr int kTicks = 600;

void BM_Pace600Ticks(benchmark::State& state)
{
  const auto pace = static_cast<RunPace>(state.range(0));
  double driftMs = 0;
  for (auto _ : state) {
    bench::QuietRun quiet;
    SimState& s = quiet.s;
    AnimatedRun& run = quiet.run;
    run.setPace(pace);
    QEventLoop loop;
    QObject::connect(run.window()->tmrTrace(), &QTimer::timeout, &loop, [&] {
      if (s.stepCount >= kTicks)
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    quiet.startTicking();
    loop.exec();
    const double elapsedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    state.SetIterationTime(elapsedMs / 1000);
    driftMs = elapsedMs - kTicks * tickMs(pace);
    run.quitProgram();
  }
  state.counters["factor"] = paceFactor(pace);
  state.counters["period_ms"] = tickMs(pace);
  state.counters["drift_ms"] = driftMs;
}
BENCHMARK(BM_Pace600Ticks)
    ->DenseRange(0, static_cast<int>(kRunPaces.size()) - 1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spherion
