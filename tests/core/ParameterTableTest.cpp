// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter table: one row for each parameter, ranges the panel's spin
// buttons and the tools' bounds agree with, and the start-up values inside
// the fields' ranges (the shipped lessons' values: tests/lessons).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TParameterTable.h"

namespace {

// Every parameter once: its key names one row, its member one row.
TEST(ParameterTableTest, KeysAndMembersNameEachParameterOnce) {
  std::set<std::string> keys;
  for (std::size_t i = 0; i < TParameterTable::Count; ++i) {
    const TParameterRow& row = TParameterTable::Rows[i];
    SCOPED_TRACE(row.Key);
    EXPECT_TRUE(keys.insert(row.Key).second);
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(TParameterTable::Rows[j].Member, row.Member);
    EXPECT_EQ(&TParameterTable::Of(row.Member), &row);
    EXPECT_STREQ(TParameterTable::Keys()[i], row.Key);
    EXPECT_EQ(TParameterTable::Members()[i], row.Member);
  }
  EXPECT_EQ(keys.size(), TParameterTable::Count);
}

// A field's range lies inside its spin button's limits, begins at or above
// the form's designed lower bound and holds no value the tools refuse.
TEST(ParameterTableTest, RangesLieInsideTheLimitsAndBounds) {
  for (const TParameterRow& row : TParameterTable::Rows) {
    SCOPED_TRACE(row.Key);
    EXPECT_LT(row.RangeLow, row.RangeHigh);
    EXPECT_LT(row.SpinMin, row.SpinMax);
    EXPECT_LE(row.SpinMin, row.RangeLow);
    EXPECT_GE(row.SpinMax, row.RangeHigh);
    EXPECT_LE(row.DesignedLow, row.RangeLow);
    EXPECT_LE(row.PhysicalLow, row.RangeLow);
    EXPECT_GT(row.Step(), 0);
  }
}

// The values the window opens with are ones its fields take.
TEST(ParameterTableTest, StartUpValuesLieInTheRanges) {
  const TOscillatorParameters p{};
  for (const TParameterRow& row : TParameterTable::Rows) {
    SCOPED_TRACE(row.Key);
    EXPECT_GE(p.*row.Member, row.RangeLow);
    EXPECT_LE(p.*row.Member, row.RangeHigh);
  }
}

}  // namespace
