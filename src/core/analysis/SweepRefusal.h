// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TOscillatorParameters.h"

// Why a resonance sweep cannot be made, or None: the window and the sweep
// tool refuse the same requests, each with a message of its own.
enum class TSweepRefusal {
  None,
  NoDrive,              // F = 0: no driving force to respond to
  NoMass,               // m is zero, negative or not finite
  RangeNotPositive,     // a frequency of the range is not positive and finite, or points < 1
  TooFewStepsPerPeriod  // a frequency whose period has fewer than MinStepsPerPeriod steps
};

// Fewest integration steps a drive period must span to be measured.
inline constexpr int MinStepsPerPeriod = 20;

// The refusal of a sweep of `points` frequencies from `from` to `to` (rad/s)
// under `parameters`, or None. The frequencies are those of
// TResonanceSweep::Frequencies, each looked at; the first refusal in the
// order of TSweepRefusal counts.
TSweepRefusal CheckSweep(const TOscillatorParameters& parameters, double from, double to,
                         int points);

// The parameters' share of CheckSweep: NoDrive, NoMass or None.
TSweepRefusal CheckSweepParameters(const TOscillatorParameters& parameters);

// The highest drive frequency whose period spans MinStepsPerPeriod steps of
// 0.1 ms, rad/s (about 3141.59).
double MaxSweepFrequency();

// One frequency's share of CheckSweep: RangeNotPositive, TooFewStepsPerPeriod
// or None. The step is the window's, 0.1 ms.
TSweepRefusal CheckSweepFrequency(double w);
