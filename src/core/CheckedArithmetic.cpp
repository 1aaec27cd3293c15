/*
 * Reports an arithmetic fault by throwing TArithmeticError, so Raise never returns.
 */
#include "CheckedArithmetic.h"

namespace checked {

void Raise(TArithmeticFault fault) { throw TArithmeticError(fault); }

}  // namespace checked
