#include "event_log.h"
#include "parameter_check.h"
#include "replay_window.h"
#include "run_record.h"
#include "run_start.h"
#include "sim_state.h"
#include "trace_surface.h"
#include "wireframe_model.h"

#include <benchmark/benchmark.h>

#include <random>

namespace spherion {
namespace {

constexpr std::int64_t kLongRun = 1'000'000;

// A run of a million steps, the spheres meeting now and then, recorded and logged as the
// program does it.
struct LongRun {
  RunRecord record;
  EventLog log;

  LongRun()
  {
    SimState s;
    applyStartupConstants(s);
    checkParameters(s, ParameterTexts{});
    beginAnimatedRun(s, nullptr);
    record.restart(s, RunMode::Animated);
    StepHooks quiet;
    KeyframeHooks keyframes(record, quiet);
    LoggedHooks logged(log, keyframes);
    while (s.stepCount < kLongRun)
      timeStep(s, RunMode::Animated, logged);
  }
};

const LongRun& longRun()
{
  static const LongRun run;
  return run;
}

// A seek to any step as the slider or a key makes it: the state from its keyframe, the
// picture drawn, the texts and the description written; with `painted`, the shown window's
// picture also painted to its backing store.
void seekAnyStep(benchmark::State& state, bool painted)
{
  const LongRun& run = longRun();
  ReplayWindow window(run.record, run.log, WireframeModel{});
  if (painted)
    window.show();
  std::mt19937_64 rng(11);
  std::uniform_int_distribution<std::int64_t> anyStep(0, kLongRun);
  for (auto _ : state) {
    window.seek(anyStep(rng));
    if (painted)
      window.picReplay()->repaint();
    benchmark::DoNotOptimize(window.step());
  }
  state.counters["collisions"] = static_cast<double>(run.log.collisions().size());
  state.counters["events"] =
      static_cast<double>(run.log.collisions().size() + run.log.rebounds().size());
}
void BM_SeekAnyStep(benchmark::State& state)
{
  seekAnyStep(state, false);
}
void BM_SeekAnyStepPainted(benchmark::State& state)
{
  seekAnyStep(state, true);
}
BENCHMARK(BM_SeekAnyStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeekAnyStepPainted)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spherion
