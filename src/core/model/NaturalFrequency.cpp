// SPDX-License-Identifier: GPL-3.0-or-later
#include "NaturalFrequency.h"

#include "CheckedArithmetic.h"

// Takes the checked root of k/m, returning empty before a division by zero mass; k = 8, m = 2
// gives 2.
std::optional<Extended> NaturalFrequency(Extended k, Extended m) {
  if (m == 0) return std::nullopt;
  return checked::Sqrt(checked::Div(k, m));
}

std::optional<Extended> NaturalFrequency(const TOscillatorParameters& p) {
  return NaturalFrequency(p.FSpringCoeff, p.FMass);
}
