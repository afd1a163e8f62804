#include "batch_run.h"
#include "config_texts.h"
#include "event_log.h"
#include "impact.h"
#include "parameter_check.h"
#include "run_record.h"
#include "run_start.h"
#include "sim_state.h"
#include "time_step.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace spherion {
namespace {

// A never meets B: A flies along x on its level, B along z on another, both rebounding.
ParameterTexts apartTexts()
{
  ParameterTexts texts;
  texts.dirA = {"1", "0", "0"};
  texts.dirB = {"0", "0", "1"};
  return texts;
}

SimState preparedState(const ParameterTexts& texts)
{
  SimState s;
  applyStartupConstants(s);
  checkParameters(s, texts);
  beginBatchRun(s, nullptr);
  return s;
}

// One step of free flight, sweep test and walls (with a rebound now and then), as the batch
// tool runs it without a trajectory: nobody watches the steps.
void BM_TimeStep(benchmark::State& state)
{
  StepHooks hooks;
  SimState s = preparedState(apartTexts());
  for (auto _ : state) {
    const StepResult r = timeStep(s, RunMode::Batch, hooks);
    benchmark::DoNotOptimize(r);
  }
  state.counters["rebounds"] = static_cast<double>(s.a().wallHits.x + s.b().wallHits.z);
}
BENCHMARK(BM_TimeStep);

// The collision response alone: frame, exchange, set-up.
void BM_CollisionResponse(benchmark::State& state)
{
  SimState s;
  applyStartupConstants(s);
  s.a().mass = 3;
  s.b().mass = 7;
  ContactResult contact;
  contact.contact = Contact::Crossing;
  contact.contactA = {12, 10, -9};
  contact.contactB = {0, 0, 0};
  const Vec3 velA{-30, -40, 0}, velB{0, 18, 24};
  for (auto _ : state) {
    s.a().speed = 50;
    s.a().velocity = velA;
    s.b().speed = 30;
    s.b().velocity = velB;
    resolveImpact(s, contact, nullptr);
    benchmark::DoNotOptimize(s.a().velocity);
  }
}
BENCHMARK(BM_CollisionResponse);

// The whole batch run as the tool does it without a trajectory: check, snapshot, set-up,
// 6000 steps and the parameters it prints; with an event log when logged, a fresh one for
// every run as the tool makes it.
void batchRun6000Steps(benchmark::State& state, bool logged)
{
  const ParameterTexts texts = apartTexts();
  SimState s;
  applyStartupConstants(s);
  const PixelPoint startA = s.a().position, startB = s.b().position;
  StepHooks hooks;
  std::size_t events = 0;
  for (auto _ : state) {
    s.a().position = startA;
    s.b().position = startB;
    checkParameters(s, texts);
    beginBatchRun(s, nullptr);
    BatchOutcome outcome;
    if (logged) {
      EventLog log;
      LoggedHooks withLog(log, hooks);
      outcome = runBatch(s, withLog);
      events = log.rebounds().size();
    } else {
      outcome = runBatch(s, hooks);
    }
    const ConfigValues shown = configValuesWithAngles(s);
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(shown);
  }
  if (s.stepCount != kBatchStepLimit)
    state.SkipWithError("the run did not reach the step limit");
  state.counters["steps"] = static_cast<double>(s.stepCount);
  if (logged)
    state.counters["events"] = static_cast<double>(events);
}

void BM_BatchRun6000Steps(benchmark::State& state)
{
  batchRun6000Steps(state, false);
}
BENCHMARK(BM_BatchRun6000Steps)->Unit(benchmark::kMicrosecond);

void BM_BatchRun6000StepsWithEventLog(benchmark::State& state)
{
  batchRun6000Steps(state, true);
}
BENCHMARK(BM_BatchRun6000StepsWithEventLog)->Unit(benchmark::kMicrosecond);

// Reference: the bare arithmetic of 6000 steps (free flight, the sweep quadratic, the wall
// planes and a rebound by sign flip), without the program's structure around it.
void BM_BareArithmetic6000Steps(benchmark::State& state)
{
  const double plane = 212.5, step = 0.3, s2 = 400;
  for (auto _ : state) {
    double a[3] = {0, 111.25, 0}, b[3] = {0, -111.25, 0};
    double va[3] = {50, 0, 0}, vb[3] = {0, 0, 30};
    int hits = 0;
    for (int n = 0; n < kBatchStepLimit; ++n) {
      double a0[3], b0[3], d[3], m[3];
      for (int k = 0; k < 3; ++k) {
        a0[k] = a[k];
        b0[k] = b[k];
        a[k] += va[k] * step;
        b[k] += vb[k] * step;
        d[k] = b0[k] - a0[k];
        m[k] = (b[k] - a[k]) - d[k];
      }
      const double qa = m[0] * m[0] + m[1] * m[1] + m[2] * m[2];
      const double qb = d[0] * m[0] + d[1] * m[1] + d[2] * m[2];
      const double disc = qb * qb - qa * (d[0] * d[0] + d[1] * d[1] + d[2] * d[2] - s2);
      if (qa > 0 && disc >= 0 && (-qb - std::sqrt(disc)) / qa <= 1)
        ++hits;
      for (int k = 0; k < 3; ++k) {
        if (std::fabs(a[k]) >= plane) {
          const double f = std::fabs(a0[k] - std::copysign(plane, a[k])) / std::fabs(a[k] - a0[k]);
          a[k] = a0[k] + va[k] * step * f;
          va[k] = -va[k];
        }
        if (std::fabs(b[k]) >= plane) {
          const double f = std::fabs(b0[k] - std::copysign(plane, b[k])) / std::fabs(b[k] - b0[k]);
          b[k] = b0[k] + vb[k] * step * f;
          vb[k] = -vb[k];
        }
      }
    }
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_BareArithmetic6000Steps)->Unit(benchmark::kMicrosecond);

// The keyframe hook's cost per step: an animated step as nobody watches it, and the same step
// with the run's keyframes taken at its end.
void animatedSteps(benchmark::State& state, bool keyed)
{
  SimState s = preparedState(apartTexts());
  RunRecord record;
  record.restart(s, RunMode::Animated);
  EventLog log;
  StepHooks quiet;
  LoggedHooks logged(log, quiet);
  KeyframeHooks keyframes(record, quiet);
  LoggedHooks keyedLogged(log, keyframes);
  StepHooks& hooks = keyed ? static_cast<StepHooks&>(keyedLogged) : logged;
  for (auto _ : state) {
    const StepResult r = timeStep(s, RunMode::Animated, hooks);
    benchmark::DoNotOptimize(r);
  }
  state.counters["keyframes"] = static_cast<double>(record.keyframeCount());
}
void BM_AnimatedStep(benchmark::State& state)
{
  animatedSteps(state, false);
}
void BM_AnimatedStepKeyframed(benchmark::State& state)
{
  animatedSteps(state, true);
}
BENCHMARK(BM_AnimatedStep);
BENCHMARK(BM_AnimatedStepKeyframed);

// A run of a million steps with both spheres meeting now and then, recorded as the program
// records it.
constexpr std::int64_t kLongRun = 1'000'000;

RunRecord recordedLongRun()
{
  SimState s;
  applyStartupConstants(s);
  checkParameters(s, ParameterTexts{});
  beginAnimatedRun(s, nullptr);
  RunRecord record;
  record.restart(s, RunMode::Animated);
  StepHooks quiet;
  KeyframeHooks keyframes(record, quiet);
  while (s.stepCount < kLongRun)
    timeStep(s, RunMode::Animated, keyframes);
  return record;
}

// What the record of a million steps holds in memory.
void BM_RecordOfAMillionSteps(benchmark::State& state)
{
  std::size_t bytes = 0;
  for (auto _ : state) {
    const RunRecord record = recordedLongRun();
    bytes = record.bytes();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
  state.counters["sizeof_state"] = sizeof(SimState);
}
BENCHMARK(BM_RecordOfAMillionSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

// Any step of the million reached from its keyframe, at random.
void BM_SeekInAMillionSteps(benchmark::State& state)
{
  const RunRecord record = recordedLongRun();
  std::mt19937_64 rng(7);
  std::uniform_int_distribution<std::int64_t> anyStep(0, kLongRun);
  for (auto _ : state) {
    const SimState s = record.stateAt(anyStep(rng));
    benchmark::DoNotOptimize(s.a().position);
  }
}
BENCHMARK(BM_SeekInAMillionSteps)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace spherion

BENCHMARK_MAIN();
