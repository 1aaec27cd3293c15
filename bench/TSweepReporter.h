// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Console output followed by the sweep's figures from the same run: the
// speed-up of "sweep60/threads:all" over "sweep60/threads:1" (wall time),
// against the number of hardware threads, and the CPU time of one simulated
// second in the one-thread sweep (which runs on the calling thread) against
// that of the model's tick; and the CPU time of the "Rezonans" lesson's
// sweep against that of 20 s of ticks at each of its frequencies (the bound:
// at most 1). Repetitions are summarised by their fastest run.
class TSweepReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  // Fastest CPU time per simulated second and wall time per iteration, in
  // seconds, by name.
  std::map<std::string, double> FPerSimulatedSecond;
  std::map<std::string, double> FPerIteration;
  // Fastest CPU time per iteration, in seconds, by name.
  std::map<std::string, double> FCpuPerIteration;
};
