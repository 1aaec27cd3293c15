// SPDX-License-Identifier: GPL-3.0-or-later
// The checked operations let underflow and denormals pass.
#include "TArithmeticError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "CheckedArithmetic.h"
#include "OscillatorTestSupport.h"
#include "TOscillatorModel.h"

namespace {

// Checks that results too small for a normal number come back rounded or denormal instead of
// raising a fault.
constexpr Extended Min = std::numeric_limits<Extended>::min();

constexpr Extended Tiny = std::numeric_limits<Extended>::denorm_min();

TEST(CheckedArithmeticTest, UnderflowAndDenormalsPassSilently) {
  EXPECT_EQ(checked::Mul(Min, Min), EXTENDED_LITERAL(0.0));
  // Half the smallest denormal lies midway between 0 and that denormal, and rounding to even gives
  // 0.
  EXPECT_EQ(checked::Div(Tiny, EXTENDED_LITERAL(2.0)), EXTENDED_LITERAL(0.0));
  EXPECT_EQ(checked::Mul(Min, EXTENDED_LITERAL(0.5)), Min / 2);
  // Min - 0.75*Min leaves Min/4, an exact denormal.
  EXPECT_EQ(checked::Sub(Min, Min * EXTENDED_LITERAL(0.75)), Min / 4);
  EXPECT_EQ(checked::Add(Tiny, Tiny), 2 * Tiny);
}

}  // namespace
