// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "ExtendedReal.h"
#include "TMotionRecord.h"
#include "TOscillatorParameters.h"
#include "TPeakListener.h"
#include "TTickResult.h"

// The oscillator: a block of mass m on a floor, tied to a wall by a spring,
// with viscous force, dry friction and a harmonic driving force.
//
// Every quantity is an extended real in SI units, and every operation is done
// one at a time in the documented order. An invalid operation, a division by
// zero or an overflow throws TArithmeticError at the operation where it
// occurs; fields keep what had been stored before it.
//
// The model is its parameters (m, k, f, u, x0, v0, F, w: the base, so that
// they keep their names, FMass and the rest) together with the constants,
// the step settings and the state of the motion.
class TOscillatorModel : public TOscillatorParameters {
 public:
  // Peak scaling factor: a detected maximum of x is multiplied by it.
  static constexpr Extended PeakFactor = EXTENDED_LITERAL(0.9993);

  // Integration steps per timer tick.
  std::int32_t FStepsPerTick = 0;

  Extended FGravity = 0;     // g, m/s^2
  Extended FRestLength = 0;  // spring's length at rest, m (used by the scene)
  Extended FTime = 0;        // t, s
  Extended FTimeStep = 0;    // dt, s

  Extended FX = 0;       // position, m; positive stretches the spring
  Extended FV = 0;       // velocity, m/s
  Extended FDX = 0;      // position increment of the step being taken
  Extended FDV = 0;      // velocity increment of the step being taken
  Extended FXPrev1 = 0;  // x one step back
  Extended FXPrev2 = 0;  // x two steps back

  Extended FForcePhase = 0;  // rad; always 0 after a reset

  // Integration steps taken since the last reset.
  std::int64_t FStepCount = 0;

  // The record that follows the motion, or null; not owned. While one is
  // set, every TMotionRecord::StepsPerSample steps counted from the reset add
  // a sample of the state after the step (as a note, under the parameters of
  // that moment, which each tick, step and peak report hands to the record,
  // with the state they come into force at), and every detected peak is added
  // with its step. ResetState clears it and
  // adds the sample of the initial state, which the first step after the
  // reset takes again under the parameters then in force. Recording changes
  // none of the model's numbers.
  TMotionRecord* FRecord = nullptr;

  // The eight parameters, as one value.
  const TOscillatorParameters& Parameters() const { return *this; }
  void SetParameters(const TOscillatorParameters& p) {
    static_cast<TOscillatorParameters&>(*this) = p;
  }

  // g := 9.81 and the rest length := 7.0.
  void SetConstants();

  // The timer intervals the step settings accept, in milliseconds: at least
  // one step, and at most as many steps as a 32-bit signed count holds (the
  // largest interval gives 2147483640 steps).
  static constexpr std::uint32_t MinIntervalMs = 1;
  static constexpr std::uint32_t MaxIntervalMs = 214748364;

  // dt and the steps per tick from the timer interval in milliseconds, so
  // that one tick covers the interval: 75 ms gives 750 steps of 0.0001 s.
  // An interval outside MinIntervalMs..MaxIntervalMs raises
  // std::out_of_range and changes nothing.
  void SetStepSettings(std::uint32_t intervalMs);

  // Spring, viscous and dry-friction force at position x and velocity v.
  Extended InternalForce(Extended x, Extended v) const;

  // Driving force F*cos((t + dt)*w + phase): the force at the end of the step
  // that starts at t.
  Extended DrivingForce(Extended F, Extended w, Extended t, Extended phase) const;

  // Position increment dt*(v + dt*force/(2m)).
  Extended PositionStep(Extended v, Extended dt, Extended force) const;

  // Velocity increment (force/m)*dt.
  Extended VelocityStep(Extended dt, Extended force) const;

  // Back to the initial conditions: x := x0, v := v0, phase := 0, t := 0,
  // and the step count to 0. The two earlier positions, the increments and
  // the parameters stay. The record, if any, starts again from the initial
  // state.
  void ResetState();

  // One integration step followed by the peak test, every operation checked:
  // a fault raises TArithmeticError after the stores that precede it.
  // Returns true when it detected (and scaled) a peak.
  bool Step();

  // FStepsPerTick steps: Run(FStepsPerTick, listener).
  TTickResult Tick(TPeakListener* listener);

  // `steps` steps, exactly as that many steps of a tick. Each peak goes to
  // the listener (if any) as it is found; the fields then hold the state
  // right after that step. An arithmetic fault ends the run at the failing
  // step.
  TTickResult Run(std::int32_t steps, TPeakListener* listener);

 private:
  // The record starts again from the state held now, under the parameters
  // in force now.
  void RecordInitialState();
};
