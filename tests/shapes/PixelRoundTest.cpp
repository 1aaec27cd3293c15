// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding an extended real to a pixel.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "PixelMath.h"

namespace {

// Runs pixel::Round over a table of values, one test for each row. The rows cover ties between two
// integers, both ends of the int range, values far beyond them, infinity and NaN, which has no
// nearest integer and must give 0.
constexpr int IntMax = std::numeric_limits<int>::max();

constexpr int IntMin = std::numeric_limits<int>::min();

struct TRoundCase {
  // Also becomes the suffix of the test's name, so it must be unique in the table and hold no
  // spaces.
  const char* Name;
  // Test names show the case by its name.
  friend std::ostream& operator<<(std::ostream& out, const TRoundCase& c) { return out << c.Name; }
  Extended Value;
  int Expected;
};

class PixelRoundTest : public ::testing::TestWithParam<TRoundCase> {};

TEST_P(PixelRoundTest, RoundsToNearestWithHalvesToEvenAndSaturates) {
  EXPECT_EQ(pixel::Round(GetParam().Value), GetParam().Expected);
}

// The order of rounding and saturating shows at the range ends: 2147483647.5 ties to the even
// 2147483648, which is then cut to IntMax, while -2147483648.5 ties to -2147483648, which is
// IntMin itself and needs no cut.
INSTANTIATE_TEST_SUITE_P(
    Rounding, PixelRoundTest,
    ::testing::Values(
        TRoundCase{"HalfDownToEven", EXTENDED_LITERAL(2.5), 2},
        TRoundCase{"HalfUpToEven", EXTENDED_LITERAL(3.5), 4},
        TRoundCase{"NegativeHalfToEven", -EXTENDED_LITERAL(2.5), -2},
        TRoundCase{"SmallHalfToZero", EXTENDED_LITERAL(0.5), 0},
        TRoundCase{"JustAboveHalf", EXTENDED_LITERAL(0.5000000001), 1},
        TRoundCase{"NegativeNearest", -EXTENDED_LITERAL(179.6), -180},
        TRoundCase{"LargestInt", EXTENDED_LITERAL(2147483647.0), IntMax},
        TRoundCase{"HalfAboveLargestGoesEvenThenSaturates", EXTENDED_LITERAL(2147483647.5), IntMax},
        TRoundCase{"SmallestInt", -EXTENDED_LITERAL(2147483648.0), IntMin},
        TRoundCase{"HalfBelowSmallestRoundsToIt", -EXTENDED_LITERAL(2147483648.5), IntMin},
        TRoundCase{"HugePositive", EXTENDED_LITERAL(1e30), IntMax},
        TRoundCase{"HugeNegative", -EXTENDED_LITERAL(1e30), IntMin},
        TRoundCase{"Infinity", std::numeric_limits<Extended>::infinity(), IntMax},
        TRoundCase{"NaN", std::numeric_limits<Extended>::quiet_NaN(), 0}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
