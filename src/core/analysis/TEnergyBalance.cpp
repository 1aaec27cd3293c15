// SPDX-License-Identifier: GPL-3.0-or-later
#include "TEnergyBalance.h"

// Integrates each force's power over time by trapezoids and sets the summed work against the
// change in mechanical energy. The first Add only fixes the starting energy, time and powers;
// later ones go through StepTo, which needs the previous moment in FLast and FTime, so samples and
// changes must arrive in time order.
TEnergyBalance::TPowers TEnergyBalance::PowersOf(const TMotionSample& s) {
  const Extended v = s.V;
  return {static_cast<Extended>(s.ViscousForce) * v, static_cast<Extended>(s.FrictionForce) * v,
          static_cast<Extended>(s.DrivingForce) * v};
}

Extended TEnergyBalance::EnergyOf(const TMotionSample& s) {
  return static_cast<Extended>(s.KineticEnergy) + static_cast<Extended>(s.PotentialEnergy);
}

void TEnergyBalance::StepTo(const TMotionSample& s) {
  const TPowers now = PowersOf(s);
  const Extended half = (static_cast<Extended>(s.T) - FTime) / 2;
  // Powers of 2 W and then 4 W across 0.1 s add (2 + 4) * 0.05 = 0.3 J.
  FWork.Viscous += (FLast.Viscous + now.Viscous) * half;
  FWork.Friction += (FLast.Friction + now.Friction) * half;
  FWork.Drive += (FLast.Drive + now.Drive) * half;
  FEnergy = EnergyOf(s);
  FTime = s.T;
  FLast = now;
}

void TEnergyBalance::Add(const TMotionSample& sample) {
  if (FCount == 0) {
    FInitial = EnergyOf(sample);
    FEnergy = FInitial;
    FTime = sample.T;
    FLast = PowersOf(sample);
  } else {
    StepTo(sample);
  }
  ++FCount;
}

void TEnergyBalance::ChangeLaw(const TLawChange& change) {
  if (FCount == 0) return;
  StepTo(change.Before);
  const Extended after = EnergyOf(change.After);
  // StepTo has just set FEnergy to the energy before the change, so this difference is the jump
  // alone.
  FChanges += after - FEnergy;
  FEnergy = after;
  // The next trapezoid must start from the new law's powers; FTime stays, as the jump takes no
  // time.
  FLast = PowersOf(change.After);
}

TEnergyBalance::TRow TEnergyBalance::Current() const {
  const Extended change = FEnergy - FInitial;
  const Extended work = FWork.Viscous + FWork.Friction + FWork.Drive;
  return {FTime,
          static_cast<double>(change),
          static_cast<double>(FWork.Viscous),
          static_cast<double>(FWork.Friction),
          static_cast<double>(FWork.Drive),
          static_cast<double>(FChanges),
          static_cast<double>(change - work - FChanges)};
}
