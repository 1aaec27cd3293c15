// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel arithmetic that saturates at the ends of the range.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "PixelMath.h"

namespace {

// Checks that integer pixel operations stop at the nearest end of the int range where plain
// arithmetic would overflow.
constexpr int IntMax = std::numeric_limits<int>::max();

constexpr int IntMin = std::numeric_limits<int>::min();

TEST(PixelArithmeticTest, IntegerOperationsSaturateAtTheRangeEnds) {
  EXPECT_EQ(pixel::Add(400, -200), 200);
  EXPECT_EQ(pixel::Add(IntMax, 1), IntMax);
  EXPECT_EQ(pixel::Add(IntMin, -1), IntMin);
  EXPECT_EQ(pixel::Sub(IntMin, 1), IntMin);
  EXPECT_EQ(pixel::Sub(IntMax, -5), IntMax);
  // The true result, 2147483648, is one more than an int holds, so both operations give IntMax.
  EXPECT_EQ(pixel::Negate(IntMin), IntMax);
  EXPECT_EQ(pixel::Abs(IntMin), IntMax);
  EXPECT_EQ(pixel::Abs(-10), 10);
}

}  // namespace
