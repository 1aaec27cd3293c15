#pragma once

#include <string>

#include "ExtendedReal.h"

// A real in fixed notation with exactly `decimals` digits after the
// separator, rounded to at most `precision` significant digits (the digits
// past them shown as zeros). A value with more than `precision` digits before
// the point is written in scientific notation instead ("1.23456789E+10").
// At least one digit stands before the separator; the separator is the
// caller's. Rounding is to nearest on the exact binary value, ties to even.
std::string FormatFixed(Extended value, int decimals, char separator, int precision = 9);
