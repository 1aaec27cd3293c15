// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExtendedReal.h"
#include "TOscillatorParameters.h"

// The exact position x(t) of the oscillator from its initial conditions x0,
// v0 at t = 0, for the cases whose equation of motion has a solution in
// closed form:
//   - no dry friction (u = 0): m x'' + f x' + k x = F cos(w t), the drive
//     with the model's phase after a reset (0): underdamped, critical,
//     overdamped and undamped motion, the undamped resonance w = sqrt(k/m)
//     with its secular term, and no drive;
//   - dry friction alone (f = 0, F = 0, u > 0, k > 0): half-oscillations of
//     angular frequency sqrt(k/m) about +u m g / k while the block moves to
//     the left and -u m g / k while it moves to the right, until it comes to
//     rest where the spring is too weak to overcome the friction
//     (|k x| <= u m g), and stays there.
// The functions are long double. Anything else has no closed form here, and
// Refusal says why.
class TExactMotion {
 public:
  enum class TRefusal {
    None,               // the solution is available
    NoMass,             // m is not positive
    FrictionAndOthers,  // dry friction together with viscous force or drive
    FrictionNoSpring,   // dry friction without a spring
    Degenerate,         // a drive at w = 0 in a case whose response grows (k = 0)
  };

  // The solution for the parameters p and gravity g (m/s^2).
  TExactMotion(const TOscillatorParameters& p, Extended gravity);

  bool Available() const { return FRefusal == TRefusal::None; }
  TRefusal Refusal() const { return FRefusal; }

  // x(t), m, for t >= 0; 0 when not available.
  Extended X(Extended t) const;

 private:
  enum class TKind { Viscous, Friction };
  Extended Homogeneous(Extended t) const;
  Extended Particular(Extended t) const;
  Extended FrictionX(Extended t) const;

  TRefusal FRefusal = TRefusal::None;
  TKind FKind = TKind::Viscous;
  // Viscous: the homogeneous motion from (C0, C1) and the particular one.
  Extended FGamma = 0;    // f / (2 m), 1/s
  Extended FW02 = 0;      // k / m, 1/s^2
  Extended FOmega = 0;    // damped angular frequency, or the root spread s
  int FRegime = 0;        // -1 under-, 0 critically, +1 overdamped
  Extended FC0 = 0;       // x(0) of the homogeneous part, m
  Extended FC1 = 0;       // x'(0) of the homogeneous part, m/s
  Extended FA = 0;        // cos coefficient of the particular part, m
  Extended FB = 0;        // sin coefficient of the particular part, m
  Extended FSecular = 0;  // undamped resonance: x_p = FSecular t sin(w t)
  Extended FDriveW = 0;   // w, rad/s
  // Dry friction: the first half-oscillation up to the first turning point,
  // then the half-oscillations between turning points.
  Extended FOmega0 = 0;   // sqrt(k/m), rad/s
  Extended FDelta = 0;    // u m g / k, m
  Extended FCentre0 = 0;  // centre of the first piece, m
  Extended FR = 0;        // amplitude of the first piece about its centre, m
  Extended FPhi = 0;      // phase of the first piece: x - c = R cos(w0 t - phi)
  Extended FT1 = 0;       // the first turning point's time, s
  Extended FTurn1 = 0;    // the first turning point, m
  long long FHalves = 0;  // half-oscillations after the first turning point
};
