// One tick of an animated run with the graphs window open and about 6000 points in each of
// its series: the tick alone, as the paced redraw leaves it, and the tick followed by a
// whole redraw of the plots, the cost the pacing spreads over kRefreshMs.
#include "animated_run.h"
#include "application.h"
#include "config_window.h"
#include "fake_desktop.h"
#include "graphs_window.h"
#include "trace_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>

namespace spherion {
namespace {

constexpr int kPointsBefore = 6000;
constexpr int kIterations = 1000; // the series grow from 6001 to 7001 points meanwhile

void tick(Application& app)
{
  QMetaObject::invokeMethod(app.animatedRun()->window()->tmrTrace(), "timeout",
                            Qt::DirectConnection);
}

// Arg: whether the redraw of the plots counts.
void BM_TickWithGraphs(benchmark::State& state)
{
  const bool redraw = state.range(0) != 0;
  testing::FakeDesktop fakes;
  Application app(fakes.desktop(), [] {});
  if (!app.start()) {
    state.SkipWithError("start-up failed");
    return;
  }
  // A long run that glances off the walls at many angles.
  const ConfigForm& f = app.configWindow()->form();
  const char* dirA[] = {"1", "0.3", "0.2"};
  const char* dirB[] = {"-0.4", "1", "0.7"};
  for (int k = 0; k < 3; ++k) {
    f.txtDA[k]->setText(QLatin1String(dirA[k]));
    f.txtDB[k]->setText(QLatin1String(dirB[k]));
  }
  app.startAnimatedRun();
  app.runTools().showGraphs();
  for (int n = 0; n < kPointsBefore; ++n)
    tick(app);
  GraphsWindow& graphs = *app.runTools().graphsWindow();
  graphs.refresh();
  QCoreApplication::processEvents();

  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    tick(app);
    if (redraw) {
      graphs.refresh();
      graphs.repaint();
    }
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
  state.counters["points"] = static_cast<double>(app.runTools().history().samples().size());
}
BENCHMARK(BM_TickWithGraphs)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kIterations)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace spherion
