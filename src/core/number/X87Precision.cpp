// SPDX-License-Identifier: GPL-3.0-or-later
#include "X87Precision.h"

#include <cstdint>

#include "ExtendedReal.h"

#if !defined(WAVORIN_EXTENDED_IS_SOFTWARE) && (defined(__x86_64__) || defined(__i386__))

// Reads the x87 control word and writes it back only when its two precision bits are not both set.
bool EnsureFullX87Precision() noexcept {
  // Bits 8 and 9 of the control word: 00 24 bits, 10 53 bits, 11 64 bits.
  constexpr std::uint16_t PrecisionField = 0x0300;
  std::uint16_t control = 0;
  __asm__ volatile("fnstcw %0" : "=m"(control) : : "memory");
  if ((control & PrecisionField) == PrecisionField) return false;
  // OR-ing in just these bits keeps the thread's rounding mode and exception masks as they were.
  control = static_cast<std::uint16_t>(control | PrecisionField);
  __asm__ volatile("fldcw %0" : : "m"(control) : "memory");
  return true;
}

#else

bool EnsureFullX87Precision() noexcept { return false; }

#endif
