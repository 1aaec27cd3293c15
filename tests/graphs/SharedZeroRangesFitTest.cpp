// SPDX-License-Identifier: GPL-3.0-or-later
// Value axes fitted with their zeros at one height.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "SharedZeroRanges.h"
#include "SharedZeroRangesTestSupport.h"

namespace {

struct TFitCase {
  const char* Name;
  std::vector<TExtent> Extents;
  double Zero;  // expected height of zero, as a share of each span before padding
};

void PrintTo(const TFitCase& c, std::ostream* os) { *os << c.Name; }

class SharedZeroRangesFitTest : public ::testing::TestWithParam<TFitCase> {};

// Every range holds its values and 0 with 8 % to spare at both ends, and 0 is
// at the same height on all of them: the height that lets the axis worst off
// fill as much of its range as it can.
TEST_P(SharedZeroRangesFitTest, HoldsTheValuesWithZeroAtOneHeight) {
  const TFitCase& c = GetParam();
  const std::vector<QCPRange> ranges = SharedZeroRanges(c.Extents, 0.08);
  ASSERT_EQ(ranges.size(), c.Extents.size());
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    SCOPED_TRACE(i);
    const QCPRange& r = ranges[i];
    ASSERT_TRUE(QCPRange::validRange(r));
    EXPECT_NEAR(-r.lower / r.size(), (c.Zero + 0.08) / 1.16, 1e-12);
    const TExtent& e = c.Extents[i];
    const double span = r.size() / 1.16;  // without the padding
    if (e.Low <= e.High) {
      EXPECT_LE(r.lower + 0.08 * span, std::min(e.Low, 0.0) + 1e-12);
      EXPECT_GE(r.upper - 0.08 * span, std::max(e.High, 0.0) - 1e-12);
    }
  }
  // Tight ranges (no padding) hold, and padded ones too.
  EXPECT_TRUE(SharedZeroRangesHold(ranges, SharedZeroRanges(c.Extents, 0), 2.5));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedZeroRangesFitTest,
    ::testing::Values(
        // x, v and the drive swinging about 0: zero in the middle.
        TFitCase{"AllSymmetric", {Extent(-2, 2), Extent(-9, 9), Extent(-1, 1)}, 0.5},
        // a = 0.75 (x), b = 0.25 (v): a / (1 + a - b) = 0.5.
        TFitCase{"OpposedAsymmetric", {Extent(-3, 1), Extent(-1, 3), Extent(-1, 1)}, 0.5},
        // a = 0.5, b = 0 (x only above 0): 0.5 / 1.5.
        TFitCase{"OneAboveZero", {Extent(0.5, 2), Extent(-9, 9), Extent(-1, 1)}, 1.0 / 3},
        TFitCase{"AllAboveZero", {Extent(1, 2), Extent(0, 3), Extent(2, 2)}, 0},
        TFitCase{"AllBelowZero", {Extent(-2, -1), Extent(-3, 0), Extent(-4, -4)}, 1},
        // No drive (F = 0): the flat axis follows the others.
        TFitCase{"FlatZeroAxis", {Extent(-1, 3), Extent(-2, 6), Extent(0, 0)}, 0.25},
        TFitCase{"NoValuesYet", {TExtent{}, TExtent{}, TExtent{}}, 0.5},
        TFitCase{"TinyValuesAreFlat", {Extent(-1e-14, 1e-14), Extent(-4, 4), TExtent{}}, 0.5}),
    [](const ::testing::TestParamInfo<TFitCase>& info) { return std::string(info.param.Name); });

}  // namespace
