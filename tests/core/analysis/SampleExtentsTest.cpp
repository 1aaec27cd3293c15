// SPDX-License-Identifier: GPL-3.0-or-later
// The block-wise extents of a record's samples: a record cleared and
// written again with other values, and values that are not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "SampleExtentsTestSupport.h"
#include "TMotionRecord.h"
#include "TSampleExtents.h"

namespace {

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
