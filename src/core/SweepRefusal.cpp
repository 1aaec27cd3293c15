// SPDX-License-Identifier: GPL-3.0-or-later
#include "SweepRefusal.h"

// Answers None for every sweep, whatever arguments it is given.
TSweepRefusal CheckSweep(const TOscillatorParameters&, double, double, int) {
  return TSweepRefusal::None;
}
