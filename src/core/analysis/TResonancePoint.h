// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "ExtendedReal.h"
#include "TArithmeticError.h"

// How the measurement at one drive frequency ended.
enum class TPointStatus {
  Settled,    // steady: what is left of the start, judged with the decay rate
              // of the model's own free motion, is below the tolerance of the
              // amplitude, and the last periods agree within it
  TimeLimit,  // the free motion dies away, but the simulated-time limit came
              // first; the figures are the last ones
  Unsettled,  // the model's free motion does not die away at these parameters
              // (no viscous force and no dry friction, or the steps' gain
              // outweighs the viscous damping): no steady state is reached;
              // the run goes on to the time limit and the figures are the
              // last ones, as for TimeLimit
  Fault,      // an arithmetic fault stopped the run (see Fault)
  Cancelled   // the sweep was cancelled before this frequency was finished
};

// The steady response of the oscillator to one drive frequency.
struct TResonancePoint {
  double W = 0;            // drive angular frequency, rad/s
  Extended Amplitude = 0;  // half the peak-to-peak of x over the measured periods, m
  Extended Phase = 0;      // lag of x behind the drive F*cos(w*t), rad: in [0, pi]
                           // when settled, else in (-pi/2, 3pi/2]
  Extended Time = 0;       // simulated time the measurement took, s
  int Periods = 0;         // whole drive periods the figures are taken over
  TPointStatus Status = TPointStatus::Cancelled;
  std::optional<TArithmeticFault> Fault;  // set when Status is Fault
};

// "settled", "time-limit", "unsettled", "fault" or "cancelled".
const char* StatusName(TPointStatus status) noexcept;
