// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "TDecimalDigits.h"

// The shortest decimal texts of a double: as few significant digits as read
// back as exactly the same double, and of those the nearest to it (ties to
// even), the same on every platform and independent of the locale.

// The shortest digits of a finite double, without trailing zeros, and the
// decimal exponent of the first one (0.25 is "25" with exponent -1). A zero
// gives "0" with exponent 0; the sign is kept in Negative.
TDecimalDigits ShortestDigits(double value);

// In fixed notation: a leading "-" for a negative value (also "-0"), the
// digits with the point where it falls ("0.000001", "2.5", "120"), no
// exponent. A whole number of 2^53 or more is written with every digit of its
// exact value ("1152921504606846976" for 2^60). NaN and the infinities give
// "nan" ("-nan" with the sign bit set), "inf" and "-inf".
std::string ShortestFixedText(double value);

// The shorter of the fixed text above and the scientific one ("1e-05",
// "1.5e+300": the shortest digits, at least two digits of exponent), the
// fixed one when both are as long.
std::string ShortestText(double value);
