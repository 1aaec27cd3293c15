// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "ExtendedReal.h"

// A peak of the position as a tick of the simulation found it, with the
// values the model's peak listener is handed (already scaled).
struct TTickPeak {
  std::int32_t Step = 0;     // the step of the tick that found it, from 1
  std::int64_t RunStep = 0;  // the same step counted from the reset, from 1
  Extended XPrev1 = 0;       // the peak: the scaled position one step back, m
  Extended X = 0;            // the scaled position after the step, m
};
