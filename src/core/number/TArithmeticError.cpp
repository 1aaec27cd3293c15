// SPDX-License-Identifier: GPL-3.0-or-later
#include "TArithmeticError.h"

#include "TranslatableText.h"

// Turns a fault code into an exception whose what() is the untranslated English text; MessageFor
// is static, so it can run here before FFault is set.
TArithmeticError::TArithmeticError(TArithmeticFault fault)
    : std::runtime_error(MessageFor(fault)), FFault(fault) {}

const char* TArithmeticError::MessageFor(TArithmeticFault fault) noexcept {
  switch (fault) {
    case TArithmeticFault::Invalid:
      // QT_TRANSLATE_NOOP only marks the literal for extraction and yields it unchanged.
      return QT_TRANSLATE_NOOP("TArithmeticError", "Invalid floating point operation");
    case TArithmeticFault::DivisionByZero:
      return QT_TRANSLATE_NOOP("TArithmeticError", "Floating point division by zero");
    case TArithmeticFault::Overflow:
      return QT_TRANSLATE_NOOP("TArithmeticError", "Floating point overflow");
  }
  // Reached only by a value outside the three enumerators.
  return QT_TRANSLATE_NOOP("TArithmeticError", "Floating point error");
}
