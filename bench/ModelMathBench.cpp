// SPDX-License-Identifier: GPL-3.0-or-later
// The model's own cosine (modelmath::Cos) beside the C library's cosl, which
// it reproduces, over the driving force's arguments: within the first
// quarter period (no reduction), over a minute and over ten hours of 0.1 ms
// steps at panel frequencies, and far beyond (where the reduction by pi/2
// takes more pieces of 2/pi). Each reports the time per call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "ModelMath.h"

namespace {

enum TRange { Quarter, Minute, TenHours, Huge };

std::vector<Extended> Arguments(TRange range) {
  std::mt19937_64 random(1);
  std::uniform_int_distribution<int> hundredths(1, 5000);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<Extended> xs(4096);
  for (Extended& x : xs) {
    const Extended w = static_cast<Extended>(hundredths(random)) / 100;
    switch (range) {
      case Quarter:
        x = static_cast<Extended>(unit(random)) * EXTENDED_LITERAL(0.785);
        break;
      case Minute:
        x = static_cast<Extended>(static_cast<long>(unit(random) * 600'000)) *
            EXTENDED_LITERAL(0.0001) * w;
        break;
      case TenHours:
        x = static_cast<Extended>(static_cast<long>(unit(random) * 360'000'000)) *
            EXTENDED_LITERAL(0.0001) * w;
        break;
      case Huge:
        x = static_cast<Extended>(unit(random)) * EXTENDED_LITERAL(1e30);
        break;
    }
  }
  return xs;
}

template <Extended (*Function)(Extended)>
void Cosine(benchmark::State& state) {
  const std::vector<Extended> xs = Arguments(static_cast<TRange>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Function(xs[i]));
    i = (i + 1) & 4095;
  }
}

Extended ModelCos(Extended x) { return modelmath::Cos(x); }
// cosl, through long double with the software type.
Extended LibraryCos(Extended x) {
#ifdef WAVORIN_EXTENDED_IS_SOFTWARE
  return Extended::FromLongDouble(std::cos(LongDoubleOf(x)));
#else
  return std::cos(x);
#endif
}

void Ranges(benchmark::internal::Benchmark* b) {
  b->ArgName("range");  // 0 quarter period, 1 minute, 2 ten hours, 3 up to 1e30
  for (int r = Quarter; r <= Huge; ++r) b->Arg(r);
}

BENCHMARK(Cosine<ModelCos>)->Name("ModelCos")->Apply(Ranges);
BENCHMARK(Cosine<LibraryCos>)->Name("cosl")->Apply(Ranges);

}  // namespace

BENCHMARK_MAIN();
