// SPDX-License-Identifier: GPL-3.0-or-later
#include "NaturalFrequency.h"

#include "CheckedArithmetic.h"
#include "FloatFormat.h"

std::optional<Extended> NaturalFrequency(Extended k, Extended m) {
  if (m == 0) return std::nullopt;
  return checked::Sqrt(checked::Div(k, m));
}

std::optional<Extended> NaturalFrequency(const TOscillatorParameters& p) {
  return NaturalFrequency(p.FSpringCoeff, p.FMass);
}

std::string FormatNaturalFrequency(Extended k, Extended m, char separator) {
  const std::optional<Extended> w0 = NaturalFrequency(k, m);
  if (!w0) return k == 0 ? "---" : "\u221e";
  std::string text = FormatFixed(*w0, 3, separator);
  if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  return text;
}
