// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "TArithmeticError.h"

// How a tick ended: the number of steps that completed, and the arithmetic
// fault of the step that failed, if one did.
class TTickResult {
 public:
  int StepsDone = 0;
  std::optional<TArithmeticFault> Fault;

  bool Failed() const noexcept { return Fault.has_value(); }
};
