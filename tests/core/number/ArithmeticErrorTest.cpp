// SPDX-License-Identifier: GPL-3.0-or-later
// The messages and faults of the arithmetic error.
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

// Checks that each fault kind yields its own fixed message through what(), compared as text and
// not by pointer.
TEST(ArithmeticErrorTest, MessagesNameTheFault) {
  EXPECT_STREQ(TArithmeticError(TArithmeticFault::Invalid).what(),
               "Invalid floating point operation");
  EXPECT_STREQ(TArithmeticError(TArithmeticFault::DivisionByZero).what(),
               "Floating point division by zero");
  EXPECT_STREQ(TArithmeticError(TArithmeticFault::Overflow).what(), "Floating point overflow");
  // Fault() must hand back the kind given to the constructor, because the fault tests tell errors
  // apart by it and not by the message.
  EXPECT_EQ(TArithmeticError(TArithmeticFault::Overflow).Fault(), TArithmeticFault::Overflow);
}

}  // namespace
