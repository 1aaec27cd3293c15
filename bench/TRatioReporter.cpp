// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRatioReporter.h"

#include <cstdio>

namespace {

// Gathers CPU times while the results come in and, at the end, prints quotients of benchmarks
// whose names differ only in their suffix. ReportRuns fills FTimes besides the usual console
// output, and Finalize reads it once all results are in, so the two halves of a pair may run in
// either order.
const std::string CoreSuffix = "/core";
const std::string BaselineSuffix = "/baseline";
const std::string RecordedSuffix = "/recorded";

}  // namespace

void TRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    if (run.run_type == Run::RT_Aggregate) {
      if (run.aggregate_name == "median" || run.aggregate_name == "mean" ||
          run.aggregate_name == "min") {
        FTimes[run.run_name.str()][run.aggregate_name] = run.GetAdjustedCPUTime();
      }
    } else if (run.repetitions <= 1) {
      // With repetitions the single runs are passed over, since their aggregates stand for them.
      FTimes[run.run_name.str()][""] = run.GetAdjustedCPUTime();
    }
  }
}

void TRatioReporter::PrintRatios(const std::string& numeratorSuffix,
                                 const std::string& denominatorSuffix) const {
  for (const auto& [name, numerator] : FTimes) {
    // The name must be longer than the suffix, so a bare "/core" gives no case.
    if (name.size() <= numeratorSuffix.size() ||
        name.compare(name.size() - numeratorSuffix.size(), numeratorSuffix.size(),
                     numeratorSuffix) != 0) {
      continue;
    }
    const std::string caseName = name.substr(0, name.size() - numeratorSuffix.size());
    const auto denominator = FTimes.find(caseName + denominatorSuffix);
    if (denominator == FTimes.end()) continue;
    for (const auto& [statistic, time] : numerator) {
      const auto other = denominator->second.find(statistic);
      // Like is divided by like: median by median, never by a zero time.
      if (other == denominator->second.end() || other->second <= 0) continue;
      // The + 1 drops the suffix's slash: medians 3 and 2 print "tick_defaults core/baseline
      // median: 1.500".
      std::printf("%s %s/%s%s%s: %.3f\n", caseName.c_str(), numeratorSuffix.c_str() + 1,
                  denominatorSuffix.c_str() + 1, statistic.empty() ? "" : " ", statistic.c_str(),
                  time / other->second);
    }
  }
}

void TRatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  PrintRatios(CoreSuffix, BaselineSuffix);
  PrintRatios(RecordedSuffix, CoreSuffix);
  std::fflush(stdout);
}
