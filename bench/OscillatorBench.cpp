// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one tick (750 steps) of the oscillator, beside a baseline loop
// that does the same arithmetic in plain Extended expressions, in the same
// order, without calls into the model and without fault checks. Both report
// the time per step; the reporter prints the ratio core/baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ModelMath.h"
#include "ModelSetup.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"
#include "TRatioReporter.h"

namespace {

constexpr TOscillatorParameters Defaults{};
constexpr TOscillatorParameters AllForces{
    .FViscousCoeff = 0.5, .FFrictionCoeff = 0.1, .FForceAmplitude = 3.0, .FForceFrequency = 4.0};

// The state a baseline tick changes.
struct TBaselineState {
  Extended T, X, V, DX, DV, XPrev1, XPrev2;
};

// One tick written out: the same operations as the model's steps, in the same
// order, with the parameters in locals. This is the measuring stick the core's
// tick is timed against: the fastest the arithmetic can go, with no fault
// checks and no listener. It must stay written out here, independent of the
// core's code, and is never to be replaced by a call into the core (the
// comparison would then measure the core against itself); the check below
// only makes sure that it computes the same numbers.
void BaselineTick(const TOscillatorModel& model, TBaselineState& s) {
  Extended k = model.FSpringCoeff;
  Extended f = model.FViscousCoeff;
  Extended u = model.FFrictionCoeff;
  Extended m = model.FMass;
  Extended g = model.FGravity;
  Extended dt = model.FTimeStep;
  Extended F = model.FForceAmplitude;
  Extended w = model.FForceFrequency;
  Extended phase = model.FForcePhase;
  const int steps = model.FStepsPerTick;
  Extended t = s.T, x = s.X, v = s.V, dx = s.DX, dv = s.DV, p1 = s.XPrev1, p2 = s.XPrev2;
  for (int step = 1; step <= steps; ++step) {
    p2 = p1;
    p1 = x;
    Extended fi = (-x) * k - v * f;
    if (v > 0) fi = fi - (u * m) * g;
    if (v < 0) fi = fi + (u * m) * g;
    const Extended fd = modelmath::Cos((t + dt) * w + phase) * F;
    const Extended total = fd + fi;
    dx = ((total / (m * EXTENDED_LITERAL(2.0))) * dt + v) * dt;
    dv = (total / m) * dt;
    t = t + dt;
    x = x + dx;
    v = v + dv;
    const Extended p = (x * p1) * p2;
    if (p > 0 && !(x > p1) && !(p2 > p1)) {
      p1 = TOscillatorModel::PeakFactor * p1;
      x = TOscillatorModel::PeakFactor * x;
    }
  }
  s = {t, x, v, dx, dv, p1, p2};
}

TBaselineState BaselineStart(const TOscillatorModel& model) {
  return {model.FTime, model.FX, model.FV, model.FDX, model.FDV, model.FXPrev1, model.FXPrev2};
}

bool SameBits(Extended a, Extended b) {
  return SignAndExponentOf(a) == SignAndExponentOf(b) && SignificandOf(a) == SignificandOf(b);
}

// The baseline is only a baseline if it computes the model's numbers: one
// tick of each from the same start must agree bit for bit.
bool BaselineMatchesModel(const TOscillatorModel& start) {
  TOscillatorModel model = start;
  if (model.Tick(nullptr).Failed()) return false;
  TBaselineState s = BaselineStart(start);
  BaselineTick(start, s);
  return SameBits(s.T, model.FTime) && SameBits(s.X, model.FX) && SameBits(s.V, model.FV) &&
         SameBits(s.DX, model.FDX) && SameBits(s.DV, model.FDV) &&
         SameBits(s.XPrev1, model.FXPrev1) && SameBits(s.XPrev2, model.FXPrev2);
}

void SetPerStepCounter(benchmark::State& state, int stepsPerTick) {
  state.counters["per_step"] = benchmark::Counter(
      stepsPerTick, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every iteration runs the first tick from the same start, so that the cost
// does not drift with the simulated time.
void CoreTick(benchmark::State& state, const TOscillatorParameters& params) {
  const TOscillatorModel start = StartedModel(params, kTickIntervalMs);
  for (auto _ : state) {
    TOscillatorModel model = start;
    benchmark::DoNotOptimize(model.Tick(nullptr));
    benchmark::DoNotOptimize(model);
  }
  SetPerStepCounter(state, start.FStepsPerTick);
}

// The same tick from the same start with a motion record attached. The record
// is first filled by a long run, so that adding wraps and replaces the oldest
// entries, as in a long session.
void RecordedTick(benchmark::State& state, const TOscillatorParameters& params) {
  TMotionRecord record;
  TOscillatorModel filler = StartedModel(params);
  filler.FRecord = &record;
  filler.ResetState();
  while (record.SamplesAdded() < record.Capacity() + 1000) {
    if (filler.Tick(nullptr).Failed()) {
      state.SkipWithError("the run fails");
      return;
    }
  }
  TOscillatorModel start = StartedModel(params);
  start.FRecord = &record;
  for (auto _ : state) {
    TOscillatorModel model = start;
    benchmark::DoNotOptimize(model.Tick(nullptr));
    benchmark::DoNotOptimize(model);
  }
  SetPerStepCounter(state, start.FStepsPerTick);
}

void BaselineTickBench(benchmark::State& state, const TOscillatorParameters& params) {
  TOscillatorModel start = StartedModel(params, kTickIntervalMs);
  if (!BaselineMatchesModel(start)) {
    state.SkipWithError("the baseline does not reproduce the model's tick");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(start);  // the parameters are not constants here
    TBaselineState s = BaselineStart(start);
    BaselineTick(start, s);
    benchmark::DoNotOptimize(s);
  }
  SetPerStepCounter(state, start.FStepsPerTick);
}

}  // namespace

// The fastest repetition is the least disturbed by other work on the machine.
double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

BENCHMARK_CAPTURE(CoreTick, defaults, Defaults)
    ->Name("tick_defaults/core")
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BaselineTickBench, defaults, Defaults)
    ->Name("tick_defaults/baseline")
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(RecordedTick, defaults, Defaults)
    ->Name("tick_defaults/recorded")
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(CoreTick, all_forces, AllForces)
    ->Name("tick_all_forces/core")
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BaselineTickBench, all_forces, AllForces)
    ->Name("tick_all_forces/baseline")
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(RecordedTick, all_forces, AllForces)
    ->Name("tick_all_forces/recorded")
    ->ComputeStatistics("min", Fastest);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
