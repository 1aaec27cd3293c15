// SPDX-License-Identifier: GPL-3.0-or-later
// The spinner's range: its defaults and 16-bit limits.
#include "TUpDown.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

namespace {

TEST(UpDownRangeTest, DefaultsAndSixteenBitLimits) {
  TUpDown spinner;
  EXPECT_EQ(spinner.Min(), 0);
  EXPECT_EQ(spinner.Max(), 100);
  EXPECT_EQ(spinner.Position(), 0);

  spinner.SetMin(-40000);
  spinner.SetMax(40000);
  EXPECT_EQ(spinner.Min(), -32768);
  EXPECT_EQ(spinner.Max(), 32767);

  spinner.SetMax(10);
  spinner.SetPosition(50);  // clamped into the range
  EXPECT_EQ(spinner.Position(), 10);
  spinner.SetMin(20);  // Max follows; the position is pushed into the range
  EXPECT_EQ(spinner.Max(), 20);
  EXPECT_EQ(spinner.Position(), 20);
}

}  // namespace
