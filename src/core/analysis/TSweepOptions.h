// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExtendedReal.h"

// How a resonance sweep decides that the motion at one drive frequency is
// steady, and how long it may try.
struct TSweepOptions {
  // Simulated time after which a frequency counts as not settled, s.
  Extended TimeLimit = EXTENDED_LITERAL(300.0);
  // For the motion to count as steady, what is left of the start must be
  // below this part of the amplitude, and the amplitudes of the last
  // SettlePeriods whole drive periods must agree within it (0.001 = 0.1 %).
  Extended Tolerance = EXTENDED_LITERAL(0.001);
  // Whole drive periods that must agree, and that the settle rule compares
  // with earlier ones; the amplitude and the phase are measured over the
  // same periods.
  int SettlePeriods = 5;
  // Whether a frequency starts from the textbook steady state of the viscous
  // motion (when there is viscous damping) instead of the given x0 and v0;
  // see TResonanceSweep::Measure. Either start reaches the same steady state.
  bool WarmStart = true;
};
