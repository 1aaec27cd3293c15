// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSweepReporter.h"

#include <algorithm>
#include <cstdio>
#include <thread>

namespace {

// Keeps the fastest repetition of each benchmark in seconds and closes the console output with
// comparisons between them. ReportRuns files each run under up to three measures: real time, CPU
// time, and CPU time per simulated second. Finalize then looks the benchmarks up by fixed names,
// so a renamed or filtered-out benchmark silently drops the lines that need it.
void KeepFastest(std::map<std::string, double>& times, const std::string& name, double value) {
  const auto it = times.find(name);
  if (it == times.end() || value < it->second) times[name] = value;
}

}  // namespace

void TSweepReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    // The bare function name lacks the "/iterations:1" and "/real_time" endings of the full name,
    // which the lookups in Finalize would not match.
    const std::string name = run.run_name.function_name;
    const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
    // The adjusted times come in the run's own unit; dividing by its multiplier (1000 for ms)
    // gives seconds, so benchmarks in ms and ns compare.
    KeepFastest(FPerIteration, name, run.GetAdjustedRealTime() / unit);
    KeepFastest(FCpuPerIteration, name, run.GetAdjustedCPUTime() / unit);
    const auto it = run.counters.find("sim_s");
    if (it != run.counters.end() && it->second.value > 0)
      KeepFastest(FPerSimulatedSecond, name, run.GetAdjustedCPUTime() / unit / it->second.value);
  }
}

void TSweepReporter::Finalize() {
  ConsoleReporter::Finalize();
  const auto one = FPerIteration.find("sweep60/threads:1");
  const auto all = FPerIteration.find("sweep60/threads:all");
  // hardware_concurrency() may return 0 when the count is unknown; at least 1 keeps the division
  // below valid.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  if (one != FPerIteration.end() && all != FPerIteration.end() && all->second > 0) {
    // Real time, as work shared among threads shortens only that: 8 s against 2.5 s on 4 threads
    // is 3.20, or 0.80 x threads.
    const double speedup = one->second / all->second;
    std::printf("speed-up on %u hardware threads: %.2f (%.2f x threads; target >= 0.80)\n", cores,
                speedup, speedup / cores);
  }
  const auto sweep = FPerSimulatedSecond.find("sweep60/threads:1");
  const auto tick = FPerSimulatedSecond.find("tick/core");
  if (sweep != FPerSimulatedSecond.end() && tick != FPerSimulatedSecond.end() && tick->second > 0) {
    std::printf("one simulated second: sweep %.3f ms, tick %.3f ms, sweep/tick %.3f\n",
                sweep->second * 1e3, tick->second * 1e3, sweep->second / tick->second);
  }
  const auto late = FPerSimulatedSecond.find("tick_after_60s/core");
  if (late != FPerSimulatedSecond.end() && tick != FPerSimulatedSecond.end() && tick->second > 0) {
    std::printf("one simulated second of ticks after 60 s: %.3f ms, %.3f x the first tick's\n",
                late->second * 1e3, late->second / tick->second);
  }
  const auto plain = FPerSimulatedSecond.find("plain_runs/core");
  if (sweep != FPerSimulatedSecond.end() && plain != FPerSimulatedSecond.end() &&
      plain->second > 0) {
    std::printf("the sweep's runs in plain ticks: %.3f ms per simulated second, sweep/plain %.3f\n",
                plain->second * 1e3, sweep->second / plain->second);
  }
  // Whole iterations are compared here, not simulated seconds, because the bound concerns the
  // total processor time of both workloads.
  const auto lesson = FCpuPerIteration.find("lesson_sweep60/threads:1");
  const auto ticks = FCpuPerIteration.find("lesson_ticks_60x20s/core");
  if (lesson != FCpuPerIteration.end() && ticks != FCpuPerIteration.end() && ticks->second > 0) {
    std::printf(
        "\"Rezonans\" sweep of 60 points: %.1f ms CPU; 60 x 20 s of ticks: %.1f ms CPU; "
        "sweep/ticks %.3f (bound <= 1)\n",
        lesson->second * 1e3, ticks->second * 1e3, lesson->second / ticks->second);
  }
}
