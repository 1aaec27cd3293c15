// SPDX-License-Identifier: GPL-3.0-or-later
// When value axes fitted with their zeros at one height may keep their
// ranges as the values change.
#include "SharedZeroRanges.h"
#include "SharedZeroRangesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Ranges stay while they hold the values, are not more than 2.5 times as
// wide as needed, and keep one height of zero.
TEST(SharedZeroRangesTest, KeepsRangesThatStillFit) {
  const std::vector<QCPRange> tight = SharedZeroRanges({Extent(-2, 2), Extent(-4, 4)}, 0);
  const struct {
    const char* Case;
    std::vector<QCPRange> Shown;
    bool Hold;
  } cases[] = {
      {"Padded", {QCPRange(-2.2, 2.2), QCPRange(-4.4, 4.4)}, true},
      {"TwiceAsWide", {QCPRange(-4, 4), QCPRange(-8, 8)}, true},
      {"TooWide", {QCPRange(-6, 6), QCPRange(-12, 12)}, false},
      {"TooNarrow", {QCPRange(-1.9, 2.2), QCPRange(-4.4, 4.4)}, false},
      {"ZerosApart", {QCPRange(-2.2, 3), QCPRange(-4.4, 4.4)}, false},
      {"OneAxisMissing", {QCPRange(-2.2, 2.2)}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    EXPECT_EQ(SharedZeroRangesHold(c.Shown, tight, 2.5), c.Hold);
  }
}

}  // namespace
