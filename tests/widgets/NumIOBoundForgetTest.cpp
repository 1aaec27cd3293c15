// SPDX-License-Identifier: GPL-3.0-or-later
// A bound write and the last accepted text.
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

TEST(NumIOBoundForgetTest, BoundWriteForgetsTheLastAcceptedText) {
  TNumIO field;
  field.SetRangeHigh(10);
  field.SetRangeLow(0);
  field.setText("5");
  field.SetRangeLow(6);  // "5" falls out; nothing accepted is left to put back
  EXPECT_EQ(field.text(), "");
  field.setText("7");
  field.setText("3");  // refused: back to "7", not to the forgotten "5"
  EXPECT_EQ(field.text(), "7");
}

}  // namespace
