// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExtendedReal.h"

// A sample as a tick notes it: what the sample takes of the motion's state.
// The time and the driving force are rounded to doubles at once; x and v stay
// extended, since the sample's forces and energies are worked out from them
// (see TMotionRecord).
struct TMotionNote {
  double T = 0;             // simulated time, s
  double DrivingForce = 0;  // N
  Extended X = 0;           // position, m
  Extended V = 0;           // velocity, m/s
};
