// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// How reading a decimal number as a double went.
enum class TDecimalStatus {
  Ok,
  NotANumber,  // the text does not start with a number
  TooLarge,    // digits beyond the largest double (they would round to infinity)
  TooSmall     // digits with a value, but below half the smallest subnormal
               // (they would round to zero)
};

// A double read from the start of a text, and how far the number went.
struct TDecimalRead {
  double Value = 0;
  std::size_t Length = 0;  // characters of the number
  TDecimalStatus Status = TDecimalStatus::NotANumber;
};

// Reads the longest number at the start of `text`, in the C locale's
// notation and independent of the locale: an optional "-" (never "+", never
// a blank), then digits with at most one point and at least one digit,
// then, when `exponent` is true, an optional "e" or "E" with an optional sign
// and digits (an "e" without digits is not part of the number); or "inf",
// "infinity" or "nan" in any case, with an optional "-" and for "nan" an
// optional "(letters, digits, _)". The value is the decimal one rounded to
// the nearest double, ties to even; a value too small for the smallest
// subnormal is zero of its sign and TooSmall, one too large is infinity of
// its sign and TooLarge; Length counts the characters read in either case.
TDecimalRead ReadDecimal(std::string_view text, bool exponent);
