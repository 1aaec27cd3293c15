// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TEMPORARY: the transcendental functions that the model calls on Extended,
// for the software type, computed by the x87 type's own functions (so the
// software build gives the hardware build's bits on x86-64). The model's own
// versions of these functions replace this file; until then a build with
// the software type works only where long double is the x87 format.
// Included by ExtendedReal.h with the software type only.

#include <cfloat>
#include <cmath>

#include "TSoftExtended.h"

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "the software type's cos, sin, exp, log, atan2 and hypot still go through the "
              "x87 type, which this platform does not have");

// Overloads of the <cmath> names, so that the model's std::cos(x) and the
// like take the software type unchanged until the model's own functions
// replace them.
namespace std {

inline TSoftExtended cos(TSoftExtended x) {
  return TSoftExtended::FromLongDouble(std::cos(x.ToLongDouble()));
}
inline TSoftExtended sin(TSoftExtended x) {
  return TSoftExtended::FromLongDouble(std::sin(x.ToLongDouble()));
}
inline TSoftExtended exp(TSoftExtended x) {
  return TSoftExtended::FromLongDouble(std::exp(x.ToLongDouble()));
}
inline TSoftExtended expm1(TSoftExtended x) {
  return TSoftExtended::FromLongDouble(std::expm1(x.ToLongDouble()));
}
inline TSoftExtended log(TSoftExtended x) {
  return TSoftExtended::FromLongDouble(std::log(x.ToLongDouble()));
}
inline TSoftExtended log1p(TSoftExtended x) {
  return TSoftExtended::FromLongDouble(std::log1p(x.ToLongDouble()));
}
inline TSoftExtended atan2(TSoftExtended y, TSoftExtended x) {
  return TSoftExtended::FromLongDouble(std::atan2(y.ToLongDouble(), x.ToLongDouble()));
}
inline TSoftExtended hypot(TSoftExtended x, TSoftExtended y) {
  return TSoftExtended::FromLongDouble(std::hypot(x.ToLongDouble(), y.ToLongDouble()));
}

}  // namespace std
