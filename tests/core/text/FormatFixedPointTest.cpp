// SPDX-License-Identifier: GPL-3.0-or-later
// The full fixed notation of the time display and the entry fields.
#include "FloatFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Every digit before the point, the decimals asked for, and the sign of a
// negative value kept even where it shows as zero.
TEST(FormatFixedPointTest, WritesEveryDigit) {
  const struct {
    const char* Name;
    double Value;
    int Decimals;
    std::string Text;
  } cases[] = {
      {"Time", 0.075, 2, "0.07"},  // 0.075 is a little below its decimal
      {"EntryField", 0.6, 8, "0.60000000"},
      {"NegativeShowingAsZero", -0.001, 2, "-0.00"},
      {"NoDecimals", 12.5, 0, "12"},
      {"NegativeDecimalsAreNone", 12.5, -3, "12"},
      {"TenDigitsStayFixed", 1234567890.0, 1, "1234567890.0"},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), 2, "nan"},
      {"MinusInfinity", -std::numeric_limits<double>::infinity(), 2, "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixedPoint(c.Value, c.Decimals), c.Text) << c.Name;

  const std::string largest = FormatFixedPoint(std::numeric_limits<double>::max(), 2);
  EXPECT_EQ(largest.size(), 309u + 3u);
  EXPECT_EQ(largest.substr(0, 17), "17976931348623157");
  EXPECT_EQ(largest.substr(309), ".00");
}

}  // namespace
