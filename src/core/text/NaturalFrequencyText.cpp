// SPDX-License-Identifier: GPL-3.0-or-later
#include "NaturalFrequencyText.h"

#include <optional>

#include "FloatFormat.h"
#include "NaturalFrequency.h"

// Formats the frequency that NaturalFrequency derives from k and m; when it gives none, k alone
// decides which placeholder is shown.
std::string FormatNaturalFrequency(Extended k, Extended m, char separator) {
  const std::optional<Extended> w0 = NaturalFrequency(k, m);
  if (!w0) return k == 0 ? "---" : "\u221e";
  std::string text = FormatFixed(*w0, 3, separator);
  if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  return text;
}
