// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the resonance sweep's tests.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <numbers>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "SweepRefusal.h"
#include "TResonanceSweep.h"
#include "TextbookResponse.h"

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Sets no drive frequency, because Measure and the sweep are given the frequencies separately.
constexpr TOscillatorParameters Driven{.FViscousCoeff = 1.0, .FForceAmplitude = 1.0};

// Changes WarmStart alone, so two runs that differ in `warm` share all other options at their
// defaults.
inline TSweepOptions StartingWarm(bool warm) {
  TSweepOptions options;
  options.WarmStart = warm;
  return options;
}
