// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckedArithmetic.h"

namespace checked {

void Raise(TArithmeticFault fault) { throw TArithmeticError(fault); }

}  // namespace checked
