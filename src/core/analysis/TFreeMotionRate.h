// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExtendedReal.h"
#include "TOscillatorParameters.h"

// How fast the model's own free motion (no drive, no dry friction) dies away
// at given m, k, f, worked out from the model's step rather than from the
// differential equation.
//
// Leaving the drive and dry friction aside, one step of length dt is linear
// in the state (x, v):
//   x' = x + (a*dt/2 + v)*dt,  v' = v + a*dt,  a = (-k*x - f*v)/m,
// that is (x', v') = M (x, v) with
//   M = [[1 - k*dt^2/(2m), dt - f*dt^2/(2m)], [-k*dt/m, 1 - f*dt/m]],
//   det M = 1 - f*dt/m + k*dt^2/(2m),  trace M = 2 - 2p,
//   p = k*dt^2/(4m) + f*dt/(2m).
// Its eigenvalues are 1 - p +- sqrt(p^2 - k*dt^2/m). When they are complex
// (underdamped) both have modulus sqrt(det M): the free swing changes by
// exp(-Rate*t) with Rate = -ln(det M)/(2*dt), about f/2m - k*dt/(4m), so the
// steps themselves feed a swing that the viscous force must outweigh, and
// more so for a stiff spring and light damping. It turns at Frequency =
// arg(eigenvalue)/dt. When they are real (overdamped), the slower mode
// (the eigenvalue nearer 1; the other one when it lies below -1) sets the
// rate and there is no swing. Without a spring (k = 0) one eigenvalue is 1:
// a shift of the position that stays, which moves neither the amplitude nor
// the phase of the driven motion; the other one (the velocity dying away)
// sets the rate.
//
// The model also scales x by PeakFactor at every positive maximum. That only
// takes energy away, from the free motion once a swing, so the model's free
// motion dies away at least at Rate (its free swing at
// Rate - ln(PeakFactor)*Frequency/(2*pi)).
struct TFreeMotionRate {
  // Decay rate of the slowest mode, 1/s: > 0 when the free motion dies away,
  // <= 0 when it stays or grows (also when not finite parameters give no
  // rate, or m <= 0).
  Extended Rate = 0;
  // The free motion's decay rate of the differential equation itself (f/2m
  // when underdamped, the slower mode when overdamped, f/m without a spring),
  // 1/s; Rate less this is what the steps add.
  Extended ViscousRate = 0;
  // Angular frequency of the free swing, rad/s; 0 when it does not swing.
  Extended Frequency = 0;
};

// The free motion's rate for the parameters' m, k and f under steps of dt
// seconds.
TFreeMotionRate FreeMotionRateOf(const TOscillatorParameters& p, Extended dt);
