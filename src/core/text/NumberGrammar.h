// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text grammar of the numeric entry fields: plain decimal notation with the
// point as the only decimal separator and no exponent.
//
// Leading spaces are skipped. What follows is either nothing, or an optional
// "+" or "-" and then one or more characters, each a decimal digit or a
// point, with at most one point. Anything else (an exponent, a comma, an
// inner or trailing blank, a lone sign) is refused.
//
// The number read is the decimal value rounded to the nearest double, ties to
// even, independent of the locale. A trailing point reads as if a 0 followed
// it; the empty text and a lone point (also "+." and "-.") read as 0.
// A digit string whose value lies beyond the largest double is refused (it is
// outside every range a field can hold); one too small for the smallest
// subnormal double reads as zero of its sign, which is its nearest double.
std::optional<double> ParseNumIOText(std::string_view text);

// The text a numeric entry field gets when a number is written into it:
// fixed notation with exactly eight decimals, a leading "-" for a negative
// number and no blanks ("0.60000000", "-10.00000000"), independent of the
// locale. A negative number that shows as zero keeps its sign
// ("-0.00000000"); the field reads that text back as zero. NaN and the
// infinities give "nan", "inf" and "-inf", which the grammar refuses.
std::string FormatNumIOValue(double value);

// The shortest text in the grammar that reads back as exactly `value`, a
// finite double: plain decimal notation with a point, no exponent and no
// trailing zeros ("0.5", "8", "0.1", "-2.25", "1e-6" as "0.000001").
std::string ShortestNumIOText(double value);
