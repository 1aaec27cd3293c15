// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "TMotionSample.h"

// A change of the parameters during the motion, as the motion record notes
// it: the state of the motion at the moment of the change (which may fall
// between two samples), worked out once with the parameters before the change
// and once with those after it. The two differ in the forces and energies
// only: a change of m or k changes the mechanical energy at once, with no
// force doing work.
struct TLawChange {
  // The number of the first sample added after the change, counted from the
  // record's last Clear (as SamplesAdded counts).
  std::uint64_t Sample = 0;
  TMotionSample Before;  // the state at the change under the parameters before it
  TMotionSample After;   // the same state under the parameters after it
};
