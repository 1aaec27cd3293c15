// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExtendedReal.h"

// The eight parameters of the oscillator, in SI units and extended precision:
// the one value that the model, the motion record, the resonance sweep and
// the windows hand about. The members carry the model's own names; the
// defaults are the panel fields' texts when the window opens.
struct TOscillatorParameters {
  Extended FMass = EXTENDED_LITERAL(0.5);          // m, kg
  Extended FSpringCoeff = EXTENDED_LITERAL(10.0);  // k, N/m
  Extended FViscousCoeff = 0;                      // f, N*s/m
  Extended FFrictionCoeff = 0;                     // u, dimensionless
  Extended FX0 = EXTENDED_LITERAL(2.0);            // initial position, m
  Extended FV0 = 0;                                // initial velocity, m/s
  Extended FForceAmplitude = 0;                    // F, N
  Extended FForceFrequency = 0;                    // w, rad/s

  // The same bits in every parameter (so -0 differs from +0, and a NaN is
  // the same as itself).
  bool SameAs(const TOscillatorParameters& other) const;
};
