// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on the parameter panel's spinners from start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ParameterPanelFixture.h"
#include "ShownFormFixture.h"
#include "TNumIO.h"
#include "TShapesForm.h"
#include "TUpDown.h"

namespace {

// Clicks on one spinner from start-up and what they leave.
struct TClickCase {
  const char* Name;
  // Test names show the case by its name.
  friend std::ostream& operator<<(std::ostream& out, const TClickCase& c) { return out << c.Name; }
  // Picks the same entry from the spinners, the fields and the model's parameters, so the three
  // lists must share one order.
  int Row;  // 0-based row of the panel
  TUDBtnType Button;
  int Clicks;
  const char* Text;
  // Compared exactly, so cases such as 9.9 round the literal to double first to match what the
  // model holds.
  Extended Value;
  const char* Readout;
  // The spinner's own counter, which can move although the value does not: the sixth step down
  // from a mass of 0.5 is refused, but the position still falls from 1 to 0.
  int Position;
};

// GoogleTest builds a new fixture for each case, so clicks do not carry over from one case to the
// next.
class SpinnerClickTest : public ParameterPanelTest,
                         public ::testing::WithParamInterface<TClickCase> {};

TEST_P(SpinnerClickTest, StepsTheFieldAndTheModel) {
  const TClickCase& c = GetParam();
  Click(Spinners()[static_cast<std::size_t>(c.Row)], c.Button, c.Clicks);
  EXPECT_EQ(Fields()[static_cast<std::size_t>(c.Row)]->text(), c.Text);
  EXPECT_EQ(Parameters()[static_cast<std::size_t>(c.Row)], c.Value);
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), QString::fromUtf8(c.Readout));
  EXPECT_EQ(Spinners()[static_cast<std::size_t>(c.Row)]->Position(), c.Position);
  // A mass of zero is no error here either; the readout shows infinity.
  EXPECT_TRUE(Errors.empty());
}

// Start-up has mass 0.5 and spring constant 10. Mass starts at position 6, so 94 clicks give 0.5 +
// 9.4 = 9.9 at position 100, and a 95th changes nothing. The readout follows: sqrt(10 / 9.9) =
// 1.005. A refused friction click leaves the text as "0.0", while an accepted step rewrites it
// with eight decimals.
INSTANTIATE_TEST_SUITE_P(
    FromStartUp, SpinnerClickTest,
    ::testing::Values(TClickCase{"MassUp", 0, Up, 1, "0.60000000", static_cast<Extended>(0.6),
                                 "4.082", 7},
                      TClickCase{"SpringUp", 1, Up, 1, "11.00000000", 11, "4.690", 12},
                      TClickCase{"FrictionDownRefused", 3, Down, 1, "0.0", 0, "4.472", 0},
                      TClickCase{"FrictionDownAtMinimum", 3, Down, 3, "0.0", 0, "4.472", 0},
                      TClickCase{"Mass94Up", 0, Up, 94, "9.90000000",
                                 static_cast<double>(EXTENDED_LITERAL(9.9)), "1.005", 100},
                      TClickCase{"Mass95UpStopsAtMaximum", 0, Up, 95, "9.90000000",
                                 static_cast<double>(EXTENDED_LITERAL(9.9)), "1.005", 100},
                      // Five steps of 0.1 down from 0.5 give exactly 0: no drift.
                      TClickCase{"Mass5DownToZero", 0, Down, 5, "0.00000000", 0, "\u221e", 1},
                      TClickCase{"Mass6DownRefused", 0, Down, 6, "0.00000000", 0, "\u221e", 0},
                      TClickCase{"StartPositionDown", 4, Down, 1, "1.90000000",
                                 static_cast<double>(EXTENDED_LITERAL(1.9)), "4.472", 20},
                      TClickCase{"DriveFrequencyUp", 7, Up, 1, "0.05000000", 0.05, "4.472", 2}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
