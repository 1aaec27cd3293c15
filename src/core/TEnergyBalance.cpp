// SPDX-License-Identifier: GPL-3.0-or-later
#include "TEnergyBalance.h"

// Keeps a running energy account of a motion. Restart clears it and sets the coefficients, Add
// sums the work of each force over time, and Current sets the energy change against that work.
// Samples must come in time order.
void TEnergyBalance::Restart(Extended viscousCoeff, Extended friction) {
  *this = TEnergyBalance();
  FViscousCoeff = viscousCoeff;
  FFriction = friction;
}

TEnergyBalance::TPowers TEnergyBalance::PowersOf(const TMotionSample& s) const {
  const Extended v = s.V;
  const Extended viscous = -FViscousCoeff * v;
  // Friction opposes the motion, so its power is never positive for a positive FFriction; at rest
  // it is zero.
  const Extended friction = v > 0 ? -FFriction : v < 0 ? FFriction : 0.0L;
  return {viscous * v, friction * v, static_cast<Extended>(s.DrivingForce) * v};
}

void TEnergyBalance::Add(const TMotionSample& sample) {
  const TPowers now = PowersOf(sample);
  const Extended energy =
      static_cast<Extended>(sample.KineticEnergy) + static_cast<Extended>(sample.PotentialEnergy);
  if (FCount == 0) {
    FInitial = energy;
  } else {
    // Trapezoid rule: powers of 2 and 4 W taken 0.001 s apart add 6 * 0.0005 = 0.003 J.
    const Extended half = (static_cast<Extended>(sample.T) - FTime) / 2;
    FWork.Viscous += (FLast.Viscous + now.Viscous) * half;
    FWork.Friction += (FLast.Friction + now.Friction) * half;
    FWork.Drive += (FLast.Drive + now.Drive) * half;
  }
  FEnergy = energy;
  FTime = sample.T;
  FLast = now;
  ++FCount;
}

TEnergyBalance::TRow TEnergyBalance::Current() const {
  const Extended change = FEnergy - FInitial;
  const Extended work = FWork.Viscous + FWork.Friction + FWork.Drive;
  return {FTime,
          static_cast<double>(change),
          static_cast<double>(FWork.Viscous),
          static_cast<double>(FWork.Friction),
          static_cast<double>(FWork.Drive),
          static_cast<double>(change - work)};
}
