// SPDX-License-Identifier: GPL-3.0-or-later
// Each checked operation raises the fault it meets.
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

// Runs one checked operation per case and requires it to throw TArithmeticError with the expected
// fault. The operands sit at the edges of the range, where plain floating point arithmetic would
// by default return an infinity or a NaN and carry on.
constexpr Extended Max = std::numeric_limits<Extended>::max();

// Its reciprocal exceeds Max, so dividing 1 by it is an overflow and not a division by zero.
constexpr Extended Tiny = std::numeric_limits<Extended>::denorm_min();

struct FaultCase {
  const char* Name;
  // Held as a callable so that the operation runs inside the test's try block and not while the
  // case table is being built.
  std::function<Extended()> Operation;
  TArithmeticFault Fault;
  friend std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.Name; }
};

class CheckedFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckedFaultTest, RaisesTheFault) {
  try {
    // Reaching the next line means nothing was thrown, so the returned value is reported as a
    // failure.
    const Extended result = GetParam().Operation();
    ADD_FAILURE() << "no fault; result " << Describe(result);
  } catch (const TArithmeticError& error) {
    EXPECT_EQ(error.Fault(), GetParam().Fault);
  }
}

// Zero divisors give two faults: a nonzero dividend raises DivisionByZero whatever the sign of the
// zero, while 0/0 has no defined value and raises Invalid. Overflow is expected for results beyond
// either end of the range, as in -Max - Max.
INSTANTIATE_TEST_SUITE_P(
    Operations, CheckedFaultTest,
    ::testing::Values(
        FaultCase{"DivideByZero",
                  [] { return checked::Div(EXTENDED_LITERAL(1.0), EXTENDED_LITERAL(0.0)); },
                  TArithmeticFault::DivisionByZero},
        FaultCase{"DivideByMinusZero",
                  [] { return checked::Div(-EXTENDED_LITERAL(20.0), -EXTENDED_LITERAL(0.0)); },
                  TArithmeticFault::DivisionByZero},
        FaultCase{"ZeroByZero",
                  [] { return checked::Div(EXTENDED_LITERAL(0.0), EXTENDED_LITERAL(0.0)); },
                  TArithmeticFault::Invalid},
        FaultCase{"QuotientTooLarge", [] { return checked::Div(Max, EXTENDED_LITERAL(0.5)); },
                  TArithmeticFault::Overflow},
        FaultCase{"DivideByDenormal", [] { return checked::Div(EXTENDED_LITERAL(1.0), Tiny); },
                  TArithmeticFault::Overflow},
        FaultCase{"ProductTooLarge", [] { return checked::Mul(Max, -EXTENDED_LITERAL(2.0)); },
                  TArithmeticFault::Overflow},
        FaultCase{"SumTooLarge", [] { return checked::Add(Max, Max); }, TArithmeticFault::Overflow},
        FaultCase{"DifferenceTooLarge", [] { return checked::Sub(-Max, Max); },
                  TArithmeticFault::Overflow},
        FaultCase{"SquareRootOfNegative", [] { return checked::Sqrt(-EXTENDED_LITERAL(1.0)); },
                  TArithmeticFault::Invalid}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
