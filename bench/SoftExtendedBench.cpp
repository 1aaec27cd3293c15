// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended type against the x87 unit: single operations, and
// the model's step written out (the arithmetic of OscillatorBench's baseline,
// 750 steps with all forces) in either type. The cosine goes through the x87
// in both, as the software type's temporary one does, so the difference is
// the type's own arithmetic. Built where long double is the x87 format, and
// run by hand (see bench/CMakeLists.txt).
// The step's time is in the per_step column; the operations' in Time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <type_traits>
#include <vector>

#include "TExtendedLiteral.h"
#include "TSoftExtended.h"

namespace {

long double CosOf(long double x) { return std::cos(x); }
TSoftExtended CosOf(TSoftExtended x) {
  return TSoftExtended::FromLongDouble(std::cos(x.ToLongDouble()));
}

template <class R>
struct TStepState {
  R T = 0, X = 2, V = 0, DX = 0, DV = 0, XPrev1 = 0, XPrev2 = 0;
};

// The parameters of OscillatorBench's "all forces" case.
template <class R>
struct TStepLaw {
  R K = 10, F = 0.5, U = 0.1, M = 0.5, G, Dt, Amplitude = 3, W = 4, Phase = 0, PeakFactor;
};

TStepLaw<long double> HardLaw() {
  TStepLaw<long double> law;
  law.G = 9.81L;
  law.Dt = 0.1L / 1000;
  law.PeakFactor = 0.9993L;
  return law;
}

TStepLaw<TSoftExtended> SoftLaw() {
  TStepLaw<TSoftExtended> law;
  law.G = 9.81_extended;
  law.Dt = 0.1_extended / 1000;
  law.PeakFactor = 0.9993_extended;
  return law;
}

template <class R>
void Steps(const TStepLaw<R>& law, TStepState<R>& s, int steps) {
  for (int step = 1; step <= steps; ++step) {
    s.XPrev2 = s.XPrev1;
    s.XPrev1 = s.X;
    R fi = (-s.X) * law.K - s.V * law.F;
    if (s.V > 0) fi = fi - (law.U * law.M) * law.G;
    if (s.V < 0) fi = fi + (law.U * law.M) * law.G;
    const R fd = CosOf((s.T + law.Dt) * law.W + law.Phase) * law.Amplitude;
    const R total = fd + fi;
    s.DX = ((total / (law.M * 2)) * law.Dt + s.V) * law.Dt;
    s.DV = (total / law.M) * law.Dt;
    s.T = s.T + law.Dt;
    s.X = s.X + s.DX;
    s.V = s.V + s.DV;
    const R p = (s.X * s.XPrev1) * s.XPrev2;
    if (p > 0 && !(s.X > s.XPrev1) && !(s.XPrev2 > s.XPrev1)) {
      s.XPrev1 = law.PeakFactor * s.XPrev1;
      s.X = law.PeakFactor * s.X;
    }
  }
}

constexpr int StepsPerTick = 750;

bool SameBits(TSoftExtended a, long double b) {
  const TSoftExtended c = TSoftExtended::FromLongDouble(b);
  return a.SignAndExponent() == c.SignAndExponent() && a.Significand() == c.Significand();
}

// Both types take a tick of steps to the same bits, or the comparison is void.
bool SameTick() {
  TStepState<long double> hard;
  TStepState<TSoftExtended> soft;
  Steps(HardLaw(), hard, StepsPerTick * 20);
  Steps(SoftLaw(), soft, StepsPerTick * 20);
  return SameBits(soft.T, hard.T) && SameBits(soft.X, hard.X) && SameBits(soft.V, hard.V);
}

template <class R>
void Tick(benchmark::State& state, const TStepLaw<R>& law) {
  if (!SameTick()) {
    state.SkipWithError("the two types do not take the same steps");
    return;
  }
  for (auto _ : state) {
    TStepState<R> s;
    benchmark::DoNotOptimize(s);
    Steps(law, s, StepsPerTick);
    benchmark::DoNotOptimize(s);
  }
  state.counters["per_step"] = benchmark::Counter(
      StepsPerTick, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void StepHard(benchmark::State& state) { Tick(state, HardLaw()); }
void StepSoft(benchmark::State& state) { Tick(state, SoftLaw()); }

// Operands of every size the model meets, none special.
template <class R>
std::vector<R> Operands() {
  std::mt19937_64 random(5);
  std::vector<R> values;
  for (int i = 0; i < 1024; ++i) {
    const auto e = static_cast<std::uint16_t>(16383 - 40 + static_cast<int>(random() % 80));
    const TSoftExtended v =
        TSoftExtended::FromBits((random() & 1) != 0, e, random() | (1ull << 63));
    if constexpr (std::is_same_v<R, TSoftExtended>) {
      values.push_back(v);
    } else {
      values.push_back(v.ToLongDouble());
    }
  }
  return values;
}

enum class TOperation { Add, Multiply, Divide, Sqrt };

template <class R, TOperation Op>
void Operation(benchmark::State& state) {
  const std::vector<R> values = Operands<R>();
  std::size_t i = 0;
  for (auto _ : state) {
    const R a = values[i & 1023];
    const R b = values[(i + 1) & 1023];
    R r;
    if constexpr (Op == TOperation::Add) r = a + b;
    if constexpr (Op == TOperation::Multiply) r = a * b;
    if constexpr (Op == TOperation::Divide) r = a / b;
    if constexpr (Op == TOperation::Sqrt) {
      if constexpr (std::is_same_v<R, TSoftExtended>) {
        r = a.Abs().Sqrt();
      } else {
        r = std::sqrt(std::fabs(a));
      }
    }
    benchmark::DoNotOptimize(r);
    ++i;
  }
}

}  // namespace

BENCHMARK(StepHard)->Name("step/x87");
BENCHMARK(StepSoft)->Name("step/soft");
BENCHMARK(Operation<long double, TOperation::Add>)->Name("add/x87");
BENCHMARK(Operation<TSoftExtended, TOperation::Add>)->Name("add/soft");
BENCHMARK(Operation<long double, TOperation::Multiply>)->Name("multiply/x87");
BENCHMARK(Operation<TSoftExtended, TOperation::Multiply>)->Name("multiply/soft");
BENCHMARK(Operation<long double, TOperation::Divide>)->Name("divide/x87");
BENCHMARK(Operation<TSoftExtended, TOperation::Divide>)->Name("divide/soft");
BENCHMARK(Operation<long double, TOperation::Sqrt>)->Name("sqrt/x87");
BENCHMARK(Operation<TSoftExtended, TOperation::Sqrt>)->Name("sqrt/soft");

BENCHMARK_MAIN();
