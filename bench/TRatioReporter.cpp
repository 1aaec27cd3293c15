#include "TRatioReporter.h"

#include <cstdio>

namespace {

const std::string CoreSuffix = "/core";
const std::string BaselineSuffix = "/baseline";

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
      FTimes[run.run_name.str()][""] = run.GetAdjustedCPUTime();
    }
  }
}

void TRatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  for (const auto& [name, core] : FTimes) {
    if (name.size() <= CoreSuffix.size() ||
        name.compare(name.size() - CoreSuffix.size(), CoreSuffix.size(), CoreSuffix) != 0) {
      continue;
    }
    const std::string caseName = name.substr(0, name.size() - CoreSuffix.size());
    const auto baseline = FTimes.find(caseName + BaselineSuffix);
    if (baseline == FTimes.end()) continue;
    for (const auto& [statistic, coreTime] : core) {
      const auto baselineTime = baseline->second.find(statistic);
      if (baselineTime == baseline->second.end() || baselineTime->second <= 0) continue;
      std::printf("%s core/baseline%s%s: %.3f\n", caseName.c_str(), statistic.empty() ? "" : " ",
                  statistic.c_str(), coreTime / baselineTime->second);
    }
  }
  std::fflush(stdout);
}
