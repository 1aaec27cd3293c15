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
// Cos gives, for every argument, the bits that the x86-64 GNU C library's
// cosl gives (the traces were made with it); Sin those of its sinl. The
// others are faithful: their error bound, in units in the last place of the
// result against the true value, is stated with each.
namespace modelmath {

// cos x, x in radians; NaN for an infinity or NaN.
Extended Cos(Extended x);
// sin x, x in radians; NaN for an infinity or NaN.
Extended Sin(Extended x);

// e^x. Under 0.52 ulp over the whole range (0 beyond underflow, infinity
// beyond overflow).
Extended Exp(Extended x);
// e^x - 1, accurate for small x. Under 0.52 ulp.
Extended Expm1(Extended x);
// The natural logarithm; NaN for x < 0, -infinity for 0. Under 0.51 ulp.
Extended Log(Extended x);
// ln(1 + x), accurate for small x; NaN for x < -1, -infinity for -1. Under 0.51 ulp.
Extended Log1p(Extended x);
// The angle of the point (x, y) in radians, from -pi to pi, with the C
// library's signs and special cases. Under 0.51 ulp.
Extended Atan2(Extended y, Extended x);
// sqrt(x^2 + y^2) without overflow or underflow in between. Under 0.51 ulp.
Extended Hypot(Extended x, Extended y);

}  // namespace modelmath
