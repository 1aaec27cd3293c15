// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Console output followed by the ratio of each "<case>/core" benchmark's CPU time
// to its "<case>/baseline" from the same run: the median and the mean over
// the repetitions (and their minimum, where a benchmark computes one), or the
// single run's time when there are no repetitions. Likewise the ratio of each
// "<case>/recorded" (the tick with a motion record) to its "<case>/core".
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  // Prints <numerator>/<denominator> for every case that has both.
  void PrintRatios(const std::string& numeratorSuffix, const std::string& denominatorSuffix) const;

  // CPU time per iteration, by benchmark name and by statistic ("median",
  // "mean", "min", or "" for a single run).
  std::map<std::string, std::map<std::string, double>> FTimes;
};
