// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExtendedReal.h"
#include "TOscillatorParameters.h"

// The textbook steady response of the viscously damped, harmonically driven
// oscillator m*x'' + f*x' + k*x = F*cos(w*t): x = A*cos(w*t - phi).

// True when the textbook response applies: viscous damping (f > 0), no dry
// friction (u = 0) and a finite positive mass and finite spring.
bool HasTextbookResponse(const TOscillatorParameters& p);

// A = F / sqrt((k - m*w^2)^2 + (f*w)^2), m, at drive frequency w (rad/s).
Extended TextbookAmplitude(const TOscillatorParameters& p, Extended w);

// phi = atan2(f*w, k - m*w^2), the lag of x behind the drive, rad, in [0, pi].
Extended TextbookPhase(const TOscillatorParameters& p, Extended w);
