// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "TMotionRecord.h"

// The recorded motion as the page's graphs take it: after each tick, the
// samples added since they last took some, as plain numbers. After a reset
// (the record cleared) or on the first take, the graphs start over with the
// samples held, at most the last `limit` of them.
class TWebRecordFeed {
 public:
  // Numbers per sample in Values: t (s), x (m), v (m/s), the driving force
  // (N), the kinetic and the potential energy (J).
  static constexpr std::size_t Width = 6;

  // Takes the new samples of `record` into Values; returns whether the
  // graphs start over with them.
  bool Take(const TMotionRecord& record, std::size_t limit);

  const std::vector<double>& Values() const { return FValues; }

 private:
  std::vector<double> FValues;
  bool FTaken = false;
  std::uint64_t FGeneration = 0;
  std::uint64_t FAdded = 0;
};
