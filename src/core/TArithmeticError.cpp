// SPDX-License-Identifier: GPL-3.0-or-later
#include "TArithmeticError.h"

// Turns a fault into an exception that keeps its code and takes its text from MessageFor, which is
// static and so also serves callers that throw nothing.
TArithmeticError::TArithmeticError(TArithmeticFault fault)
    : std::runtime_error(MessageFor(fault)), FFault(fault) {}

const char* TArithmeticError::MessageFor(TArithmeticFault fault) noexcept {
  switch (fault) {
    case TArithmeticFault::Invalid:
      return "Invalid floating point operation";
    case TArithmeticFault::DivisionByZero:
      return "Floating point division by zero";
    case TArithmeticFault::Overflow:
      return "Floating point overflow";
  }
  return "Floating point error";
}
