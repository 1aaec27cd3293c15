// SPDX-License-Identifier: GPL-3.0-or-later
#include "NaturalFrequency.h"

#include "CheckedArithmetic.h"
#include "FloatFormat.h"

// Writes sqrt(k/m) with three decimals: k = 8 and m = 0.5 give 4. A zero mass is answered first,
// before the division.
std::string FormatNaturalFrequency(Extended k, Extended m, char separator) {
  if (m == 0) return k == 0 ? "---" : "\u221e";
  std::string text = FormatFixed(checked::Sqrt(checked::Div(k, m)), 3, separator);
  if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  return text;
}
