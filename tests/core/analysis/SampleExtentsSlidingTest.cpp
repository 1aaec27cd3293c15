// SPDX-License-Identifier: GPL-3.0-or-later
// The block-wise extents of a record's samples in windows that slide as
// the record grows and wraps, against going through the samples one by one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "SampleExtentsTestSupport.h"
#include "TMotionRecord.h"
#include "TSampleExtents.h"

namespace {

// A window of `window` samples (or all of them, if fewer are held) that
// follows a record of `capacity` as it grows by `growth` samples at a time.
struct SlidingCase {
  const char* Name;
  std::size_t Capacity;
  std::size_t Window;
  std::size_t Growth;
  std::size_t Samples;
};

void PrintTo(const SlidingCase& c, std::ostream* os) { *os << c.Name; }

class SampleExtentsSlidingTest : public ::testing::TestWithParam<SlidingCase> {};

TEST_P(SampleExtentsSlidingTest, MatchesGoingThroughTheSamplesOneByOne) {
  const SlidingCase& c = GetParam();
  TMotionRecord record(c.Capacity);
  TSampleExtents<2> extents(record, XAndV);
  std::uint64_t n = 0;
  while (n < c.Samples) {
    for (std::size_t i = 0; i < c.Growth; ++i) record.AddNote(Wandering(n++, 0));
    const std::size_t size = record.Size();
    const std::size_t first = size > c.Window ? size - c.Window : 0;
    ExpectSame(extents.From(first), OneByOne(record, first), "after " + std::to_string(n));
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, SampleExtentsSlidingTest,
                         ::testing::Values(
                             // The graphs' case: 20 s of a 120 s record, 75 samples a tick.
                             SlidingCase{"TwentySecondsOfTwoMinutes",
                                         TMotionRecord::DefaultCapacity, 20'000, 75, 150'000},
                             SlidingCase{"SmallRingWrapsManyTimes", 1'000, 700, 75, 12'000},
                             SlidingCase{"WindowSmallerThanABlock", 5'000, 100, 33, 6'000},
                             SlidingCase{"WholeRing", 2'000, 2'000, 1, 5'000},
                             SlidingCase{"OneSampleAtATime", 3'000, 1'000, 1, 3'000}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
