// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The committed traces of tests/tools/golden that run in seconds: each one's
// name, the trace tool's eight parameters (m k f u x0 v0 F w, read as
// doubles) and its number of ticks. The simulation's and the page's trace
// tests both compare with them.
struct TraceCase {
  const char* Golden;
  std::array<double, 8> Values;
  int Ticks;
};

inline constexpr TraceCase GoldenTraces[] = {
    {"defaults", {0.5, 10, 0, 0, 2, 0, 0, 0}, 19},
    {"defaults_long", {0.5, 10, 0, 0, 2, 0, 0, 0}, 200},
    {"friction_and_drive", {0.5, 10, 0.5, 0.1, 2, 0, 3, 4}, 40},
    {"negative_start", {0.5, 10, 0.2, 0, -3, 1, 0, 0}, 40},
    {"all_forces", {0.3, 7, 0.2, 0.05, 1.5, -0.5, 2, 3}, 40},
    {"zero_mass", {0, 10, 0, 0, 2, 0, 0, 0}, 5},
    {"zero_mass_no_force", {0, 0, 0, 0, 0, 0, 0, 0}, 5},
    {"diverging", {1e-6, 100, 100, 0, 2, 0, 0, 0}, 5},
};
