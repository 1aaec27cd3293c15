// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>

// The model computes in the x87 extended format: 80 bits with a 64-bit
// significand, every operation rounded to nearest, ties to even. A platform
// whose long double is another format would silently give other numbers.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Wavorin needs long double to be the 80-bit x87 extended format "
              "(64-bit significand); this platform's long double is another format.");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "Wavorin needs the 80-bit x87 extended format (15-bit exponent).");

// An extended real: the type of every model quantity.
using Extended = long double;
