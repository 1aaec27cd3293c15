// SPDX-License-Identifier: GPL-3.0-or-later
// The eight-decimal text a program write puts in an entry field.
#include "NumberGrammar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

TEST(FormatNumIOValueTest, WritesEightDecimals) {
  EXPECT_EQ(FormatNumIOValue(0.6), "0.60000000");
  EXPECT_EQ(FormatNumIOValue(-10.0), "-10.00000000");
  EXPECT_EQ(FormatNumIOValue(0.0), "0.00000000");
  EXPECT_EQ(FormatNumIOValue(9.9), "9.90000000");
  EXPECT_EQ(FormatNumIOValue(0.123456785), "0.12345678");  // nearest double lies below the half
  EXPECT_EQ(FormatNumIOValue(1e20), "100000000000000000000.00000000");
}

TEST(FormatNumIOValueTest, ReadsBackAsTheValueRoundedToEightDecimals) {
  // A spinner step adds 0.1 to the number of the text; the text it writes
  // reads back as the nearest double of the eight-decimal value, so steps do
  // not drift.
  const double stepped = 0.2 + 0.1;  // 0.30000000000000004
  EXPECT_EQ(*ParseNumIOText(FormatNumIOValue(stepped)), 0.3);
}

}  // namespace
