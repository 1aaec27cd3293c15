// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "ExtendedReal.h"

// A finite double or extended real as its binary parts, exactly:
// (-1)^Negative * Significand * 2^Exponent. A zero keeps its sign.
struct TBinaryValue {
  bool Negative = false;
  std::uint64_t Significand = 0;
  int Exponent = 0;

  // The parts of a finite value (of a NaN or an infinity: its bits read as
  // if it were finite).
  static TBinaryValue Of(double value);
  // From the 80-bit pattern, the same with either Extended type.
  static TBinaryValue Of(Extended value);
};
