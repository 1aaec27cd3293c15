// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExtendedReal.h"
#include "TLawChange.h"
#include "TMotionSample.h"

// The energy balance of a recorded motion, sample by sample from its start:
// the change of the mechanical energy (kinetic plus potential) since the
// first sample and the work done on the block by the viscous force, by the
// dry friction and by the drive, each the integral of force times velocity
// by the trapezoidal rule over the samples' times. The residual, the change
// of the mechanical energy less the total work, is the energy that the
// numerical scheme (and the peak scaling) added (> 0) or removed (< 0): it
// would be 0 for the exact motion.
//
// The forces are the samples' own, each worked out with the parameters in
// force at its moment. A change of the parameters during the motion
// (TLawChange) splits the step of the samples around it at its moment: the
// works up to it take the forces before the change, those after it the
// forces after it. A change of m or k also changes the mechanical energy at
// once, with no force doing work: that jump is summed apart and is not part
// of the residual. All in J, summed in extended precision.
class TEnergyBalance {
 public:
  // One line of the balance, J, at time T (s).
  struct TRow {
    double T = 0;
    double Mechanical = 0;  // mechanical energy less that of the first sample
    double Viscous = 0;     // work of the viscous force
    double Friction = 0;    // work of the dry friction
    double Drive = 0;       // work of the driving force
    double Changes = 0;     // the jumps of the mechanical energy at changes of the parameters
    double Residual = 0;    // Mechanical - (Viscous + Friction + Drive + Changes)
  };

  // Starts again with no samples.
  void Restart() { *this = TEnergyBalance(); }

  // Takes the next sample (the first one sets the initial energy).
  void Add(const TMotionSample& sample);

  // Takes a change of the parameters since the last sample. One before the
  // first sample changes nothing: that sample's energy is the initial one.
  void ChangeLaw(const TLawChange& change);

  // The samples taken since the restart.
  long long Count() const { return FCount; }

  // The balance at the last sample or change taken (all 0 before the first
  // sample).
  TRow Current() const;

 private:
  struct TPowers {
    Extended Viscous = 0, Friction = 0, Drive = 0;  // W
  };
  static TPowers PowersOf(const TMotionSample& s);
  static Extended EnergyOf(const TMotionSample& s);
  // Adds the works from the last moment taken to that of `s`, and makes `s`
  // the last.
  void StepTo(const TMotionSample& s);

  long long FCount = 0;
  Extended FInitial = 0;  // mechanical energy of the first sample
  Extended FEnergy = 0;   // mechanical energy at the last moment taken
  Extended FChanges = 0;  // the jumps at the changes of the parameters
  double FTime = 0;       // of the last moment taken
  TPowers FLast;          // at the last moment taken
  TPowers FWork;          // summed so far, J
};
