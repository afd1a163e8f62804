// What a sweep adds to the batch run: one line's whole work (reading the scenario, the run,
// the result's JSON), and many lines through the worker pool. Compare with
// BM_BatchRun6000Steps of the physics benchmarks, which runs the same case.
#include "batch_args.h"
#include "batch_cli.h"
#include "ordered_pool.h"
#include "sweep.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ostream>
#include <streambuf>
#include <thread>

namespace spherion::batch {
namespace {

// The benchmark's case: A along x, B along z, from the start-up positions; 6000 steps.
const char* const kLine = R"({"dirA": ["1", "0", "0"], "dirB": ["0", "0", "1"]})";

ParsedArguments noOptions()
{
  const char* argv[] = {"spherion-batch"};
  return parseArguments(1, argv);
}

class NullBuffer : public std::streambuf {
protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The tool's single run of the case: the run and its result's JSON.
void BM_SingleRun6000Steps(benchmark::State& state)
{
  BatchRequest request;
  request.texts.dirA = {"1", "0", "0"};
  request.texts.dirB = {"0", "0", "1"};
  for (auto _ : state) {
    const RunOutcome run = runOneCase(request);
    benchmark::DoNotOptimize(run);
    if (run.status != kExitDone)
      state.SkipWithError("the case did not run");
  }
}
BENCHMARK(BM_SingleRun6000Steps)->Unit(benchmark::kMicrosecond);

// The same as a sweep line: the line read as a scenario, run, and its result with the id.
void BM_SweepLine6000Steps(benchmark::State& state)
{
  const ParsedArguments args = noOptions();
  const scenario::Scenario base;
  const InputLine line{kLine, 1, false};
  for (auto _ : state) {
    const LineResult result = sweepLine(line, base, args);
    benchmark::DoNotOptimize(result);
    if (result.failed)
      state.SkipWithError("the line did not run");
  }
}
BENCHMARK(BM_SweepLine6000Steps)->Unit(benchmark::kMicrosecond);

// Lines per second through the pool with one worker per thread argument.
void BM_SweepPool6000Steps(benchmark::State& state)
{
  const ParsedArguments args = noOptions();
  const scenario::Scenario base;
  const auto jobs = static_cast<unsigned>(state.range(0));
  const long long lines = 200 * jobs;
  NullBuffer null;
  std::ostream out(&null);
  for (auto _ : state) {
    OrderedPool pool(
        jobs, 16 * jobs, kSweepBytesInFlight, sweepWorkBound,
        [&](const InputLine& line) { return sweepLine(line, base, args); }, out);
    for (long long n = 1; n <= lines; ++n)
      pool.submit(InputLine{kLine, n, false});
    const OrderedPool::Summary summary = pool.finish();
    if (summary.failed != 0)
      state.SkipWithError("a line did not run");
  }
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_SweepPool6000Steps)
    ->DenseRange(1, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace spherion::batch

BENCHMARK_MAIN();
