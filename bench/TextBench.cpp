// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the numbers' texts: the motion CSV of a full record (120 s of
// one-millisecond samples, seven numbers a line, each with 17 significant
// digits), and single conversions: a CSV number, the readouts' fixed text of
// an extended real, a field's eight decimals and the shortest text of a
// double.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "CsvNumber.h"
#include "ExtendedReal.h"
#include "FloatFormat.h"
#include "ModelSetup.h"
#include "MotionCsv.h"
#include "NumberGrammar.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"

namespace {

constexpr TOscillatorParameters AllForces{
    .FViscousCoeff = 0.5, .FFrictionCoeff = 0.1, .FForceAmplitude = 3.0, .FForceFrequency = 4.0};

// Numbers as a run gives them: times, positions, forces and energies of
// several sizes, some of them exact.
constexpr std::array<double, 12> Values = {0.0751,
                                           2.0000000000000004,
                                           -1.3477614036283046,
                                           17.98453,
                                           -0.0003125,
                                           1.2345678901234567e-7,
                                           6.02e23,
                                           -42.0,
                                           0.1,
                                           3.1415926535897931,
                                           -9.8765432109876543e-12,
                                           1234567.890625};

void MotionCsvBench(benchmark::State& state) {
  TMotionRecord record;
  TOscillatorModel model = StartedModel(AllForces);
  model.FRecord = &record;
  model.ResetState();
  while (record.Size() < record.Capacity()) {
    if (model.Tick(nullptr).Failed()) {
      state.SkipWithError("the run fails");
      return;
    }
  }
  for (auto _ : state) benchmark::DoNotOptimize(MotionCsv(record));
  state.counters["lines"] = static_cast<double>(record.Size());
  state.counters["time/number"] = benchmark::Counter(
      static_cast<double>(record.Size() * 7),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(MotionCsvBench)->Unit(benchmark::kMillisecond);

void CsvNumberBench(benchmark::State& state) {
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (const double value : Values) AppendCsvNumber(out, value);
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(Values.size()));
}
BENCHMARK(CsvNumberBench);

void FormatFixedBench(benchmark::State& state) {
  for (auto _ : state)
    for (const double value : Values)
      benchmark::DoNotOptimize(FormatFixed(static_cast<Extended>(value), 2, '.'));
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(Values.size()));
}
BENCHMARK(FormatFixedBench);

void FormatNumIOValueBench(benchmark::State& state) {
  for (auto _ : state)
    for (const double value : Values) benchmark::DoNotOptimize(FormatNumIOValue(value));
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(Values.size()));
}
BENCHMARK(FormatNumIOValueBench);

void ShortestNumIOTextBench(benchmark::State& state) {
  for (auto _ : state)
    for (const double value : Values) benchmark::DoNotOptimize(ShortestNumIOText(value));
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(Values.size()));
}
BENCHMARK(ShortestNumIOTextBench);

}  // namespace

BENCHMARK_MAIN();
