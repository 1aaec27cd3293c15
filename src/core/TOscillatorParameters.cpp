// SPDX-License-Identifier: GPL-3.0-or-later
#include "TOscillatorParameters.h"

#include <cstring>

namespace {

// Sign, exponent and significand: the ten bytes that hold the value.
bool SameBits(const Extended& a, const Extended& b) { return std::memcmp(&a, &b, 10) == 0; }

}  // namespace

bool TOscillatorParameters::SameAs(const TOscillatorParameters& o) const {
  return SameBits(FMass, o.FMass) && SameBits(FSpringCoeff, o.FSpringCoeff) &&
         SameBits(FViscousCoeff, o.FViscousCoeff) && SameBits(FFrictionCoeff, o.FFrictionCoeff) &&
         SameBits(FX0, o.FX0) && SameBits(FV0, o.FV0) &&
         SameBits(FForceAmplitude, o.FForceAmplitude) &&
         SameBits(FForceFrequency, o.FForceFrequency);
}
