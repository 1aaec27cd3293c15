// SPDX-License-Identifier: GPL-3.0-or-later
// The resonance sweep: 60 frequencies from 0.2 to 2 times the natural
// frequency on one worker thread (the calling one) and on one per hardware
// thread, beside the model's own tick; sim_s is the simulated time of an
// iteration. And the cost bound of the "Rezonans" lesson's sweep (m 0.5, k 8,
// f 0.1, F 1, w 0.8 to 8, 60 points): on one thread it takes no more
// processor time than the window's ticks over 20 s of motion at each of its
// frequencies.
#include <benchmark/benchmark.h>

#include <cmath>
#include <thread>

#include "ModelSetup.h"
#include "TOscillatorModel.h"
#include "TResonanceSweep.h"
#include "TSweepReporter.h"

namespace {

// Viscous damping and a drive: every frequency settles within the limit.
constexpr TOscillatorParameters Driven{.FViscousCoeff = 1.0, .FForceAmplitude = 1.0};

void Sweep60(benchmark::State& state, unsigned threads) {
  const double w0 = static_cast<double>(SquareRoot(Driven.FSpringCoeff / Driven.FMass));
  const std::vector<double> frequencies = TResonanceSweep::Frequencies(0.2 * w0, 2 * w0, 60);
  double simulated = 0;
  for (auto _ : state) {
    TResonanceSweep sweep(Driven, frequencies);
    const std::vector<TResonancePoint> points = sweep.Run(threads);
    simulated = 0;
    for (const TResonancePoint& point : points) simulated += static_cast<double>(point.Time);
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["sim_s"] = simulated;
  state.counters["threads"] = threads != 0 ? threads : std::thread::hardware_concurrency();
}

// The tick as the window runs it, from the same start every iteration: at
// the start of the run (t = 0) and a minute later, where the cosine of the
// drive works on larger arguments and costs more.
void Tick(benchmark::State& state, double startTime) {
  TOscillatorParameters driven = Driven;
  driven.FForceFrequency = 4.0;
  TOscillatorModel start = StartedModel(driven);
  while (start.FTime < startTime) start.Tick(nullptr);
  for (auto _ : state) {
    TOscillatorModel model = start;
    benchmark::DoNotOptimize(model.Tick(nullptr));
    benchmark::DoNotOptimize(model);
  }
  state.counters["sim_s"] = static_cast<double>(start.FStepsPerTick * start.FTimeStep);
}

// The same runs as the one-thread sweep, each as long as the sweep ran it,
// in the window's ticks of 750 steps and without measuring anything: the
// model's own cost of the sweep's simulated time.
void PlainRuns(benchmark::State& state) {
  const double w0 = static_cast<double>(SquareRoot(Driven.FSpringCoeff / Driven.FMass));
  const std::vector<double> frequencies = TResonanceSweep::Frequencies(0.2 * w0, 2 * w0, 60);
  TResonanceSweep sweep(Driven, frequencies);
  const std::vector<TResonancePoint> points = sweep.Run(1);
  double simulated = 0;
  for (auto _ : state) {
    simulated = 0;
    for (const TResonancePoint& point : points) {
      TOscillatorParameters driven = Driven;
      driven.FForceFrequency = point.W;
      TOscillatorModel model = StartedModel(driven);
      while (model.FTime < point.Time) benchmark::DoNotOptimize(model.Tick(nullptr));
      simulated += static_cast<double>(model.FTime);
    }
  }
  state.counters["sim_s"] = simulated;
}

// The "Rezonans" lesson and its 60 frequencies.
constexpr TOscillatorParameters Lesson{
    .FMass = 0.5, .FSpringCoeff = 8.0, .FViscousCoeff = 0.1, .FX0 = 0.0, .FForceAmplitude = 1.0};

std::vector<double> LessonFrequencies() { return TResonanceSweep::Frequencies(0.8, 8.0, 60); }

void LessonSweep(benchmark::State& state) {
  const std::vector<double> frequencies = LessonFrequencies();
  double simulated = 0;
  for (auto _ : state) {
    TResonanceSweep sweep(Lesson, frequencies);
    const std::vector<TResonancePoint> points = sweep.Run(1);
    simulated = 0;
    for (const TResonancePoint& point : points) simulated += static_cast<double>(point.Time);
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["sim_s"] = simulated;
}

// 20 s of the window's ticks at each of the lesson's frequencies.
void LessonTicks(benchmark::State& state) {
  const std::vector<double> frequencies = LessonFrequencies();
  double simulated = 0;
  for (auto _ : state) {
    simulated = 0;
    for (const double w : frequencies) {
      TOscillatorParameters driven = Lesson;
      driven.FForceFrequency = w;
      TOscillatorModel model = StartedModel(driven);
      while (model.FTime < 20) benchmark::DoNotOptimize(model.Tick(nullptr));
      simulated += static_cast<double>(model.FTime);
    }
  }
  state.counters["sim_s"] = simulated;
}

}  // namespace

BENCHMARK(LessonSweep)->Name("lesson_sweep60/threads:1")->Unit(benchmark::kMillisecond);
BENCHMARK(LessonTicks)->Name("lesson_ticks_60x20s/core")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainRuns)->Name("plain_runs/core")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Sweep60, one, 1u)
    ->Name("sweep60/threads:1")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(Sweep60, all, 0u)
    ->Name("sweep60/threads:all")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(Tick, start, 0.0)->Name("tick/core");
BENCHMARK_CAPTURE(Tick, late, 60.0)->Name("tick_after_60s/core");

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TSweepReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
