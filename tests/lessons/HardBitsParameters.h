// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <limits>

#include "TOscillatorParameters.h"

// Values whose bits a careless writer loses, each inside its field's range:
// the smallest subnormal, a negative zero, values with seventeen significant
// digits, the largest double below a field's upper end, and one whose
// nearest double lies far from its shortest decimal.
inline TOscillatorParameters HardBitsParameters() {
  TOscillatorParameters p;
  p.FMass = std::numeric_limits<double>::denorm_min();
  p.FSpringCoeff = std::nextafter(100.0, 0.0);
  p.FViscousCoeff = 0.1;
  p.FFrictionCoeff = 0.30000000000000004;
  p.FX0 = -0.0;
  p.FV0 = -9.999999999999998;
  p.FForceAmplitude = 1e-300;
  p.FForceFrequency = 3.6;
  return p;
}
