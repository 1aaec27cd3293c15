// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>

// The lowest and highest of the finite values taken; Low > High while none
// was taken.
struct TExtent {
  double Low = INFINITY;
  double High = -INFINITY;

  void Take(double value) {
    if (!std::isfinite(value)) return;
    Low = std::min(Low, value);
    High = std::max(High, value);
  }
  void Take(const TExtent& other) {
    Low = std::min(Low, other.Low);
    High = std::max(High, other.High);
  }
};
