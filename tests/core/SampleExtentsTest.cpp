// SPDX-License-Identifier: GPL-3.0-or-later
// The block-wise extents of a record's samples against going through the
// samples one by one: windows that slide as the record grows and wraps, a
// record cleared and written again with other values, and
// values that are not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "TMotionRecord.h"
#include "TSampleExtents.h"

namespace {

std::array<double, 2> XAndV(const TMotionSample& s) { return {s.X, s.V}; }

// A note whose x and v wander up and down with `n`, shifted by `shift`.
TMotionNote Wandering(std::uint64_t n, double shift) {
  const double t = static_cast<double>(n);
  return {t, 0, std::sin(0.013 * t) * (1 + 0.001 * t) + shift,
          std::cos(0.07 * t) - 0.0005 * t - shift};
}

TSampleExtents<2>::TExtents OneByOne(const TMotionRecord& record, std::size_t first) {
  TSampleExtents<2>::TExtents extents;
  record.ForEachSample(first, record.Size(), [&](const TMotionSample& s) {
    extents[0].Take(s.X);
    extents[1].Take(s.V);
  });
  return extents;
}

void ExpectSame(const TSampleExtents<2>::TExtents& got, const TSampleExtents<2>::TExtents& want,
                const std::string& where) {
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(got[i].Low, want[i].Low) << where << ", value " << i;
    EXPECT_EQ(got[i].High, want[i].High) << where << ", value " << i;
  }
}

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

// Blocks worked out before a Clear are not used for the new samples that take
// their numbers.
TEST(SampleExtentsTest, ForgetsBlocksWhenTheRecordStartsAgain) {
  TMotionRecord record(4'000);
  TSampleExtents<2> extents(record, XAndV);
  for (std::uint64_t n = 0; n < 3'000; ++n) record.AddNote(Wandering(n, 0));
  ExpectSame(extents.From(0), OneByOne(record, 0), "first run");

  record.Clear();
  for (std::uint64_t n = 0; n < 3'000; ++n) record.AddNote(Wandering(n, 5));
  ExpectSame(extents.From(0), OneByOne(record, 0), "after Clear");
  ExpectSame(extents.From(10), OneByOne(record, 10), "after Clear, from 10");
}

TEST(SampleExtentsTest, EmptyWindowsAndValuesThatAreNotFinite) {
  TMotionRecord record(1'000);
  TSampleExtents<2> extents(record, XAndV);
  const auto none = extents.From(0);
  EXPECT_GT(none[0].Low, none[0].High);

  for (std::uint64_t n = 0; n < 900; ++n) {
    TMotionNote note = Wandering(n, 0);
    if (n % 97 == 0) note.X = INFINITY;
    if (n % 89 == 0) note.V = NAN;
    record.AddNote(note);
  }
  ExpectSame(extents.From(0), OneByOne(record, 0), "all");
  ExpectSame(extents.From(300), OneByOne(record, 300), "from 300");
  const auto past = extents.From(record.Size());
  EXPECT_GT(past[1].Low, past[1].High);
}

}  // namespace
