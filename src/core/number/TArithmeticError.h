// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

// The three arithmetic faults that stop a computation. Underflow, denormal
// operands and inexact results are not faults.
enum class TArithmeticFault { Invalid, DivisionByZero, Overflow };

// An arithmetic fault raised at the operation where it occurred.
class TArithmeticError : public std::runtime_error {
 public:
  explicit TArithmeticError(TArithmeticFault fault);

  TArithmeticFault Fault() const noexcept { return FFault; }

  // The message shown to the user for a fault, e.g. "Floating point overflow";
  // the windows translate it in context "TArithmeticError".
  static const char* MessageFor(TArithmeticFault fault) noexcept;

 private:
  TArithmeticFault FFault;
};
