// SPDX-License-Identifier: GPL-3.0-or-later
// A new entry field.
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

// With no bounds set, the range spans ±1.7e308 and the field starts with empty text; the first
// number written is then accepted and reported by exactly one OnChange.
TEST(NumIODefaultsTest, NewFieldIsEmptyAndTakesAnyNumber) {
  TNumIO field;
  EXPECT_EQ(field.text(), "");
  EXPECT_EQ(field.RangeLow(), -1.7e308);
  EXPECT_EQ(field.RangeHigh(), 1.7e308);
  QSignalSpy spy(&field, &TNumIO::OnChange);
  field.setText("-123456789.5");
  EXPECT_EQ(field.Value(), -123456789.5);
  EXPECT_EQ(spy.count(), 1);
}

}  // namespace
