// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "TTickPeak.h"
#include "TTickResult.h"

// What one tick of the simulation did: how many steps it was to run, how
// many it ran and the fault that ended it, if one did, and the peaks it
// found, in order (those before a fault too).
struct TTickReport {
  std::int32_t Steps = 0;        // the steps asked for: the tempo's share, or a full tick
  std::int64_t StepsBefore = 0;  // the steps counted from the reset when the tick began
  TTickResult Result;
  std::vector<TTickPeak> Peaks;
};
