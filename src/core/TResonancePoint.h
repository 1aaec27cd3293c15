// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "ExtendedReal.h"
#include "TArithmeticError.h"

// How the measurement at one drive frequency ended.
enum class TPointStatus {
  Settled,    // successive period amplitudes agreed within the tolerance
  TimeLimit,  // the simulated-time limit came first; the figures are the last ones
  Fault,      // an arithmetic fault stopped the run (see Fault)
  Cancelled   // the sweep was cancelled before this frequency was finished
};

// The steady response of the oscillator to one drive frequency.
struct TResonancePoint {
  double W = 0;            // drive angular frequency, rad/s
  Extended Amplitude = 0;  // half the peak-to-peak of x over the measured periods, m
  Extended Phase = 0;      // lag of x behind the drive F*cos(w*t), rad, in (-pi/2, 3pi/2]
  Extended Time = 0;       // simulated time the measurement took, s
  int Periods = 0;         // whole drive periods the figures are taken over
  TPointStatus Status = TPointStatus::Cancelled;
  std::optional<TArithmeticFault> Fault;  // set when Status is Fault
};

// "settled", "time-limit", "fault" or "cancelled".
const char* StatusName(TPointStatus status) noexcept;
