// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "CheckedArithmetic.h"
#include "ExtendedReal.h"
#include "ModelMath.h"

// The oscillator's force law, written once for the model's steps (checked
// and plain) and for the motion record's samples. Every operation is done one
// at a time in the documented order, so each user gets the same bits.

// The operations unchecked: the plain steps, which look for faults afterwards.
struct TPlainArithmetic {
  static Extended Add(Extended a, Extended b) { return a + b; }
  static Extended Sub(Extended a, Extended b) { return a - b; }
  static Extended Mul(Extended a, Extended b) { return a * b; }
  static Extended Div(Extended a, Extended b) { return a / b; }
  static Extended Cos(Extended a) { return modelmath::Cos(a); }
};

// The operations checked: a fault raises TArithmeticError where it occurs.
struct TCheckedArithmetic {
  static Extended Add(Extended a, Extended b) { return checked::Add(a, b); }
  static Extended Sub(Extended a, Extended b) { return checked::Sub(a, b); }
  static Extended Mul(Extended a, Extended b) { return checked::Mul(a, b); }
  static Extended Div(Extended a, Extended b) { return checked::Div(a, b); }
  static Extended Cos(Extended a) { return checked::Cos(a); }
};

// The forces inside the oscillator at one position and velocity, N.
struct TInternalForces {
  Extended Spring;    // -x*k
  Extended Viscous;   // -(v*f)
  Extended Friction;  // the dry friction: -(u*m*g) moving forward, u*m*g moving back, 0 at rest
  Extended Internal;  // spring, viscous and dry-friction force together
};

// The forces at position x (m) and velocity v (m/s) of a block of mass m
// (kg) under gravity g (m/s^2), with spring coefficient k, viscous
// coefficient f and dry-friction coefficient u: the spring force -x*k, less
// the viscous force v*f, less the dry friction u*m*g against the motion
// (none at rest). The parts are the very terms of the sum.
template <class TArithmetic>
[[gnu::always_inline]] inline TInternalForces InternalForcesAt(Extended k, Extended f, Extended u,
                                                               Extended m, Extended g, Extended x,
                                                               Extended v) {
  using A = TArithmetic;
  const Extended spring = A::Mul(-x, k);
  const Extended drag = A::Mul(v, f);
  Extended c = A::Sub(spring, drag);
  Extended friction = 0;
  if (v > 0) {
    const Extended rub = A::Mul(A::Mul(u, m), g);
    c = A::Sub(c, rub);
    friction = -rub;
  }
  if (v < 0) {
    const Extended rub = A::Mul(A::Mul(u, m), g);
    c = A::Add(c, rub);
    friction = rub;
  }
  return {spring, -drag, friction, c};
}

// The driving force F*cos(t*w + phase) at time t (s), of amplitude F (N),
// angular frequency w (rad/s) and phase (rad). A step from t drives with the
// force at t + dt.
template <class TArithmetic>
[[gnu::always_inline]] inline Extended DrivingForceAt(Extended F, Extended w, Extended t,
                                                      Extended phase) {
  using A = TArithmetic;
  return A::Mul(A::Cos(A::Add(A::Mul(t, w), phase)), F);
}
