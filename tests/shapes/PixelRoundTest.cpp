// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding an extended real to a pixel.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "PixelMath.h"

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();

constexpr int IntMin = std::numeric_limits<int>::min();

struct TRoundCase {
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

INSTANTIATE_TEST_SUITE_P(
    Rounding, PixelRoundTest,
    ::testing::Values(
        TRoundCase{"HalfDownToEven", 2.5L, 2}, TRoundCase{"HalfUpToEven", 3.5L, 4},
        TRoundCase{"NegativeHalfToEven", -2.5L, -2}, TRoundCase{"SmallHalfToZero", 0.5L, 0},
        TRoundCase{"JustAboveHalf", 0.5000000001L, 1}, TRoundCase{"NegativeNearest", -179.6L, -180},
        TRoundCase{"LargestInt", 2147483647.0L, IntMax},
        TRoundCase{"HalfAboveLargestGoesEvenThenSaturates", 2147483647.5L, IntMax},
        TRoundCase{"SmallestInt", -2147483648.0L, IntMin},
        TRoundCase{"HalfBelowSmallestRoundsToIt", -2147483648.5L, IntMin},
        TRoundCase{"HugePositive", 1e30L, IntMax}, TRoundCase{"HugeNegative", -1e30L, IntMin},
        TRoundCase{"Infinity", std::numeric_limits<Extended>::infinity(), IntMax},
        TRoundCase{"NaN", std::numeric_limits<Extended>::quiet_NaN(), 0}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
