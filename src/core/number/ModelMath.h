// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "ExtendedReal.h"

// An extended constant, written as a hexadecimal literal: EXTENDED_LITERAL(0x1.8p-3).
#ifndef EXTENDED_LITERAL
#define EXTENDED_LITERAL(x) x##L
#endif

// The correctly rounded square root: the one way the model takes a root.
#ifndef WAVORIN_HAVE_SQUARE_ROOT
inline Extended SquareRoot(Extended a) { return std::sqrt(a); }
#endif

// The model's own elementary functions, written with the extended type's
// four operations, comparisons and conversions alone, so that they give the
// same bits on every platform (no C library call).
//
// Cos gives the bits of the x86-64 GNU C library's cosl, with which the
// golden traces were made, and Sin those of its sinl: the same kernels and
// the same reduction by pi/2, step for step (so also where these are not the
// nearest to the true value). The others are faithful, within the error
// bounds stated with each: in units in the last place (ulp) of the result,
// against the true value (MPFR), the largest error found over 10^5 random
// arguments and a little more.
namespace modelmath {

// cos x, x in radians; NaN for an infinity or NaN. Under 1 ulp (cosl's own
// rounding, which is not always the nearest).
Extended Cos(Extended x);
// sin x, x in radians; NaN for an infinity or NaN. Under 1 ulp, as sinl.
Extended Sin(Extended x);

// e^x: 0 beyond underflow, infinity beyond overflow. Under 0.55 ulp.
Extended Exp(Extended x);
// e^x - 1, accurate for small x. Under 0.55 ulp.
Extended Expm1(Extended x);
// The natural logarithm; NaN for x < 0, -infinity for 0. Under 0.6 ulp.
Extended Log(Extended x);
// ln(1 + x), accurate for small x; NaN for x < -1, -infinity for -1.
// Under 0.6 ulp.
Extended Log1p(Extended x);
// The angle of the point (x, y) in radians, from -pi to pi, with the C
// library's signs and special cases. Under 0.51 ulp.
Extended Atan2(Extended y, Extended x);
// sqrt(x^2 + y^2) without overflow or underflow in between. Under 0.51 ulp.
Extended Hypot(Extended x, Extended y);

}  // namespace modelmath
