// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "ExtendedReal.h"

// Fixed-point texts of numbers, independent of the locale.

// Largest number of decimals either function writes; a larger request is
// clamped to it, a negative one to 0.
constexpr int kMaxFixedDecimals = 1000;

// Largest number of significant digits FormatFixed keeps; a larger request is
// clamped to it, one below 1 to 1.
constexpr int kMaxFixedPrecision = 1000;

// A real in fixed notation with exactly `decimals` digits after the
// separator, rounded to at most `precision` significant digits (the digits
// past them shown as zeros). A value with more than `precision` digits before
// the point is written in scientific notation instead ("1.23456789E+10").
// At least one digit stands before the separator; the separator is the
// caller's. A value that shows as zero has no sign. Rounding is to nearest on
// the exact binary value, ties to even. NaN and the infinities give "NAN",
// "INF" and "-INF".
//
// Contract: 0 <= decimals <= kMaxFixedDecimals and
// 1 <= precision <= kMaxFixedPrecision; values outside are clamped. Within it
// every finite value gives the full text, at most precision + decimals + 8
// characters long.
std::string FormatFixed(Extended value, int decimals, char separator, int precision = 9);

// A double in fixed notation with every digit before the point and exactly
// `decimals` digits after it, rounded to nearest on the exact binary value,
// ties to even: a leading "-" for a negative value (also one that shows as
// zero, "-0.00"), no plus sign, no padding, and always a point as the
// separator. NaN and the infinities give "nan", "inf" and "-inf".
//
// Contract: 0 <= decimals <= kMaxFixedDecimals; values outside are clamped.
std::string FormatFixedPoint(double value, int decimals);

// The 20 hexadecimal digits of an extended real's 80-bit pattern, sign and
// exponent first, then the significand ("3fff8000000000000000" for 1): how
// the traces write each value, the same on every platform.
std::string ExtendedHex(Extended value);
