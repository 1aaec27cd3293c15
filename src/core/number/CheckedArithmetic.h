// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "ExtendedReal.h"
#include "ModelMath.h"
#include "TArithmeticError.h"

// Extended arithmetic that raises TArithmeticError at the operation that
// faults. Each function performs exactly one rounded operation.
//
// Operands are always finite here (every result is checked before it is
// used), and from finite operands a result that is not finite is exactly one
// of the three faults: NaN is an invalid operation, an infinity from a
// division by zero is a division by zero, any other infinity is an overflow.
namespace checked {

[[noreturn]] void Raise(TArithmeticFault fault);

inline Extended Verify(Extended r) {
  if (!IsFinite(r)) [[unlikely]] {
    Raise(IsNan(r) ? TArithmeticFault::Invalid : TArithmeticFault::Overflow);
  }
  return r;
}

inline Extended Add(Extended a, Extended b) { return Verify(a + b); }
inline Extended Sub(Extended a, Extended b) { return Verify(a - b); }
inline Extended Mul(Extended a, Extended b) { return Verify(a * b); }

inline Extended Div(Extended a, Extended b) {
  const Extended r = a / b;
  if (!IsFinite(r)) [[unlikely]] {
    if (IsNan(r)) Raise(TArithmeticFault::Invalid);
    Raise(b == 0 ? TArithmeticFault::DivisionByZero : TArithmeticFault::Overflow);
  }
  return r;
}

inline Extended Cos(Extended a) { return Verify(modelmath::Cos(a)); }
inline Extended Sqrt(Extended a) { return Verify(SquareRoot(a)); }

}  // namespace checked
