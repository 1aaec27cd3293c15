// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the sample-extents tests: a wandering record and its
// extents taken one sample at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "TMotionRecord.h"
#include "TSampleExtents.h"

inline std::array<double, 2> XAndV(const TMotionSample& s) { return {s.X, s.V}; }

// A note whose x and v wander up and down with `n`, shifted by `shift`.
inline TMotionNote Wandering(std::uint64_t n, double shift) {
  const double t = static_cast<double>(n);
  return {t, 0, std::sin(0.013 * t) * (1 + 0.001 * t) + shift,
          std::cos(0.07 * t) - 0.0005 * t - shift};
}

inline TSampleExtents<2>::TExtents OneByOne(const TMotionRecord& record, std::size_t first) {
  TSampleExtents<2>::TExtents extents;
  record.ForEachSample(first, record.Size(), [&](const TMotionSample& s) {
    extents[0].Take(s.X);
    extents[1].Take(s.V);
  });
  return extents;
}

inline void ExpectSame(const TSampleExtents<2>::TExtents& got,
                       const TSampleExtents<2>::TExtents& want, const std::string& where) {
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(got[i].Low, want[i].Low) << where << ", value " << i;
    EXPECT_EQ(got[i].High, want[i].High) << where << ", value " << i;
  }
}
