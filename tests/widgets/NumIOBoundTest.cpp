// SPDX-License-Identifier: GPL-3.0-or-later
// Bound writes of the entry field.
#include "TNumIO.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>

namespace {

// Bound writes: crossing bounds swap, and the current text is checked again.
struct BoundCase {
  const char* name;
  double low, high;  // bounds before the write
  const char* text;  // text before the write
  bool writeLow;     // SetRangeLow, else SetRangeHigh
  double written;    // the bound written
  double wantLow, wantHigh;
  const char* wantText;
  int wantChanges;  // OnChange count of the write
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class NumIOBoundTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(NumIOBoundTest, StoresOrSwapsAndRechecks) {
  const BoundCase& c = GetParam();
  TNumIO field;
  field.SetRangeHigh(c.high);
  field.SetRangeLow(c.low);
  field.setText(c.text);
  ASSERT_EQ(field.text().toStdString(), c.text);
  QSignalSpy spy(&field, &TNumIO::OnChange);

  if (c.writeLow) {
    field.SetRangeLow(c.written);
  } else {
    field.SetRangeHigh(c.written);
  }
  EXPECT_EQ(field.RangeLow(), c.wantLow);
  EXPECT_EQ(field.RangeHigh(), c.wantHigh);
  EXPECT_EQ(field.text().toStdString(), c.wantText);
  EXPECT_EQ(spy.count(), c.wantChanges);
}

INSTANTIATE_TEST_SUITE_P(
    BoundWrites, NumIOBoundTest,
    ::testing::Values(BoundCase{"HigherUpperBound", 2, 10, "5", false, 20, 2, 20, "5", 1},
                      BoundCase{"LowerLowerBound", 2, 10, "5", true, -5, -5, 10, "5", 1},
                      BoundCase{"UpperBelowLowerSwaps", 2, 10, "2", false, 1, 1, 2, "2", 1},
                      BoundCase{"UpperAtLowerSwaps", 2, 10, "2", false, 2, 2, 2, "2", 1},
                      BoundCase{"LowerAboveUpperSwaps", 2, 10, "10", true, 12, 10, 12, "10", 1},
                      BoundCase{"LowerAtUpperSwaps", 2, 10, "10", true, 10, 10, 10, "10", 1},
                      // The text no longer fits: it gives way to the empty text, which is
                      // accepted (and fires) when 0 lies in the new range...
                      BoundCase{"TextOutOfRangeGivesWayToEmpty", 0, 10, "5", false, 4, 0, 4, "", 1},
                      // ...and stays, unaccepted, when it does not.
                      BoundCase{"EmptyTextOutOfRangeToo", 2, 10, "5", true, 12, 10, 12, "", 0}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

}  // namespace
