// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "ExtendedReal.h"

// Integer pixel arithmetic of the shapes and the scene.
//
// Pixel coordinates are signed 32-bit integers. A result that falls outside
// that range (only a motion that has run away produces one) saturates at the
// nearest end of the range, so no operation here is undefined whatever the
// operands. Inside the range every function gives the exact result.
static_assert(std::numeric_limits<int>::digits == 31, "pixel coordinates are 32-bit ints");

namespace pixel {

inline constexpr int Saturate(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// The nearest integer, a half going to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2). Infinities and values beyond the range saturate; a
// NaN gives 0.
inline int Round(Extended value) {
  if (IsNan(value)) return 0;
  const Extended r = NearbyInt(value);  // default mode: to nearest, ties to even
  if (r >= static_cast<Extended>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (r <= static_cast<Extended>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(r);
}

inline constexpr int Add(int a, int b) {
  return Saturate(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
}

inline constexpr int Sub(int a, int b) {
  return Saturate(static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b));
}

inline constexpr int Negate(int a) { return Saturate(-static_cast<std::int64_t>(a)); }

inline constexpr int Abs(int a) { return a < 0 ? Negate(a) : a; }

}  // namespace pixel
