// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A peak of the position found by the peak test, after its scaling.
struct TMotionPeak {
  std::int64_t Step = 0;  // the step of the run that found it, counted from the reset, from 1
  double T = 0;           // simulated time after that step, s
  double X = 0;           // the peak: the scaled position one step back, m
};
