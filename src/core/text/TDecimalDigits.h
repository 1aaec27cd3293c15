// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A number as decimal digits in scientific form: (-1)^Negative *
// D.DDD... * 10^Exponent, the point after the first of Digits. Digits holds
// decimal digits only ("0" for zero, with Exponent 0).
struct TDecimalDigits {
  bool Negative = false;
  std::string Digits;
  int Exponent = 0;
};
