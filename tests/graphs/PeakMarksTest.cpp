// SPDX-License-Identifier: GPL-3.0-or-later
// At most one peak mark per pixel column, the first of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "PeakMarks.h"

namespace {

TEST(PeakMarksTest, KeepsTheFirstPeakOfEachPixelColumn) {
  struct Row {
    const char* Name;
    std::vector<double> Pixels;
    std::vector<std::size_t> Marked;
  };
  const Row rows[] = {
      {"none", {}, {}},
      {"one", {12.5}, {0}},
      {"apart", {10.2, 11.9, 30}, {0, 1, 2}},
      {"a bar of peaks", {100.0, 100.1, 100.5, 100.99, 101.0, 101.7, 103.2}, {0, 4, 6}},
      {"left of the axis", {-0.5, -0.1, 0, 0.4}, {0, 2}},
      {"on the column's edge", {7.999999, 8.0}, {0, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(OneMarkPerColumn(row.Pixels), row.Marked);
  }
}

// The peaks that come later never unmark one marked before: the marks drawn
// stay while the axes stay.
TEST(PeakMarksTest, NewPeaksLeaveTheEarlierMarks) {
  std::vector<double> pixels;
  std::vector<std::size_t> before;
  for (int i = 0; i < 400; ++i) {
    pixels.push_back(50 + i * 0.37);
    const std::vector<std::size_t> now = OneMarkPerColumn(pixels);
    ASSERT_GE(now.size(), before.size());
    ASSERT_TRUE(std::equal(before.begin(), before.end(), now.begin())) << "peak " << i;
    before = now;
  }
  // 400 peaks over 148 pixels: one mark in each column they touch.
  EXPECT_EQ(before.size(), 148U);
}

}  // namespace
