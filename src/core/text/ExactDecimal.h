// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "TBinaryValue.h"
#include "TDecimalDigits.h"

// The decimal digits of a binary value, worked out exactly from its
// significand and exponent (with whole numbers as long as they need to be)
// and rounded once, to nearest on the exact binary value, ties to even: the
// same text on every platform, whatever its long double or its C library.
// The functions work on the magnitude: the sign is the caller's.

// |value| rounded to `precision` (>= 1) significant digits: exactly
// `precision` digits, and the decimal exponent of the first one after the
// rounding (9.996 to 3 digits is "100" with exponent 1). A zero gives
// `precision` zeros and exponent 0.
TDecimalDigits SignificantDigits(const TBinaryValue& value, int precision);

// |value| in fixed notation with `decimals` (>= 0) digits after a point, at
// least one digit before it and none of its digits left out ("0.50", "12"
// for no decimals, the largest double's 309 digits).
std::string FixedDigits(const TBinaryValue& value, int decimals);
