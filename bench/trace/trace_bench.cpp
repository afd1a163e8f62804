#include "quiet_host.h"
#include "sim_state.h"
#include "trace_draw.h"

#include <benchmark/benchmark.h>

namespace spherion {
namespace {

// One frame into the retained image, at a normal and at a dense screen's density.
void BM_DrawTrace(benchmark::State& state)
{
  SimState s;
  applyStartupConstants(s);
  s.a().zWallFlag = true;
  const qreal dpr = static_cast<qreal>(state.range(0));
  QImage image = makeTraceImage(s.traceHalf, dpr);
  for (auto _ : state) {
    drawTrace(image, s);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawTrace)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A whole tick as the timer runs it: the step, the frame, the host's refresh.
void BM_AnimatedTick(benchmark::State& state)
{
  bench::QuietRun quiet;
  SimState& s = quiet.s;
  AnimatedRun& run = quiet.run;
  // The host never starts the timer and nothing runs the event loop: ticks come from the
  // loop below only, with the run in its running phase.
  run.start();
  for (auto _ : state)
    run.advanceOneTick();
  state.counters["steps"] = static_cast<double>(s.stepCount);
}
BENCHMARK(BM_AnimatedTick)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace spherion
