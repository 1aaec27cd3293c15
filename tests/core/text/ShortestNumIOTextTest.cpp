// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest entry-field text of a value.
#include "NumberGrammar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

// The shortest text reads back as the same double, in the grammar, without
// an exponent or trailing zeros.
TEST(ShortestNumIOTextTest, ReadsBackExactly) {
  const struct {
    double Value;
    const char* Text;
  } cases[] = {{0.5, "0.5"},     {8.0, "8"},         {0.1, "0.1"}, {12.0, "12"},
               {-2.25, "-2.25"}, {1e-6, "0.000001"}, {3.6, "3.6"}, {0.0, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const std::string text = ShortestNumIOText(c.Value);
    EXPECT_EQ(text, c.Text);
    EXPECT_EQ(ParseNumIOText(text), c.Value);
  }
}

}  // namespace
