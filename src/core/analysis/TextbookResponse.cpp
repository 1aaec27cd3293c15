// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextbookResponse.h"

#include <cmath>

#include "ModelMath.h"

// Evaluates the closed-form steady response from the parameters alone. The damping term keeps the
// amplitude's divisor above zero at resonance, where stiff is 0.
bool HasTextbookResponse(const TOscillatorParameters& p) {
  return p.FViscousCoeff > 0 && p.FFrictionCoeff == 0 && p.FMass > 0 && IsFinite(p.FMass) &&
         IsFinite(p.FSpringCoeff);
}

Extended TextbookAmplitude(const TOscillatorParameters& p, Extended w) {
  const Extended stiff = p.FSpringCoeff - p.FMass * w * w;
  const Extended damp = p.FViscousCoeff * w;
  return p.FForceAmplitude / SquareRoot(stiff * stiff + damp * damp);
}

Extended TextbookPhase(const TOscillatorParameters& p, Extended w) {
  // At k = m*w^2 the second argument is 0, giving pi/2; beyond it the lag grows towards pi.
  return modelmath::Atan2(p.FViscousCoeff * w, p.FSpringCoeff - p.FMass * w * w);
}
