// SPDX-License-Identifier: GPL-3.0-or-later
// The peak test on one step.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FloatFormat.h"
#include "OscillatorTestSupport.h"
#include "TOscillatorModel.h"
#include "TickTestSupport.h"

namespace {

// The peak test on one step from a prepared state: the product of the three
// samples must be positive, and neither neighbour may exceed the middle one;
// equal samples do not block a peak.
struct PeakCase {
  const char* Name;
  Extended XPrev1;  // before the step; becomes FXPrev2
  Extended X;       // before the step; becomes FXPrev1
  Extended V;
  bool Peak;
  friend std::ostream& operator<<(std::ostream& out, const PeakCase& c) { return out << c.Name; }
};

class PeakDetectionTest : public ::testing::TestWithParam<PeakCase> {};

TEST_P(PeakDetectionTest, OneStep) {
  const PeakCase& c = GetParam();
  TOscillatorModel model = MakeModel({.FSpringCoeff = 0.0});  // no force: x moves by v*dt only
  model.FXPrev1 = c.XPrev1;
  model.FX = c.X;
  model.FV = c.V;
  const bool peak = model.Step();
  EXPECT_EQ(peak, c.Peak);
  const Extended unscaledX = c.X + model.FDX;
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev2, c.XPrev1);
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev1, c.Peak ? EXTENDED_LITERAL(0.9993) * c.X : c.X);
  EXPECT_PRED_FORMAT2(SameBits, model.FX,
                      c.Peak ? EXTENDED_LITERAL(0.9993) * unscaledX : unscaledX);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, PeakDetectionTest,
    ::testing::Values(PeakCase{"Falling", EXTENDED_LITERAL(0.5), EXTENDED_LITERAL(1.0),
                               -EXTENDED_LITERAL(1.0), true},
                      PeakCase{"FlatTop", EXTENDED_LITERAL(1.0), EXTENDED_LITERAL(1.0),
                               EXTENDED_LITERAL(0.0), true},
                      PeakCase{"EqualBeforeThenFalling", EXTENDED_LITERAL(1.0),
                               EXTENDED_LITERAL(1.0), -EXTENDED_LITERAL(1.0), true},
                      PeakCase{"RisingThenFlat", EXTENDED_LITERAL(0.5), EXTENDED_LITERAL(1.0),
                               EXTENDED_LITERAL(0.0), true},
                      PeakCase{"StillRising", EXTENDED_LITERAL(0.5), EXTENDED_LITERAL(1.0),
                               EXTENDED_LITERAL(1.0), false},
                      PeakCase{"Valley", EXTENDED_LITERAL(1.5), EXTENDED_LITERAL(1.0),
                               EXTENDED_LITERAL(1.0), false},
                      PeakCase{"NegativeMaximum", -EXTENDED_LITERAL(1.5), -EXTENDED_LITERAL(1.0),
                               -EXTENDED_LITERAL(1.0), false},
                      PeakCase{"PreviousAtZero", EXTENDED_LITERAL(0.0), EXTENDED_LITERAL(1.0),
                               -EXTENDED_LITERAL(1.0), false},
                      PeakCase{"CrossingZero", EXTENDED_LITERAL(0.5), EXTENDED_LITERAL(1e-9),
                               -EXTENDED_LITERAL(1.0), false},
                      PeakCase{"OneNegativeNeighbour", -EXTENDED_LITERAL(0.5),
                               EXTENDED_LITERAL(1.0), -EXTENDED_LITERAL(1.0), false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
