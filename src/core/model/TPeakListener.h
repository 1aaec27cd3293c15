// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExtendedReal.h"

// Receives the peaks of the position that a tick detects, as they occur.
class TPeakListener {
 public:
  virtual ~TPeakListener() = default;

  // step: the step of the tick, from 1; xPrev1 and x: the scaled values.
  virtual void PeakFound(int step, Extended xPrev1, Extended x) = 0;
};
