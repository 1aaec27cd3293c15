// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The trace tool's output (oscillator-trace) computed inside the page, so
// that the page's arithmetic can be compared bit for bit with the desktop's
// golden traces: the peaks and the end of every tick, or with a digest
// period the samples and the digest, each value as the 20 hexadecimal digits
// of its 80-bit pattern, and the error line after an arithmetic fault.
class TWebTrace {
 public:
  // The text the tool prints for `oscillator-trace [--digest SECONDS] m k f
  // u x0 v0 F w ticks` with values it takes (finite; m, k, f and u not
  // negative: the page does not check them). digestSeconds 0: no digest.
  static std::string Run(const std::array<double, 8>& parameters, std::int64_t ticks,
                         std::int64_t digestSeconds);
};
