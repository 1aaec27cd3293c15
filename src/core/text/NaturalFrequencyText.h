// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "ExtendedReal.h"

// The natural angular frequency sqrt(k/m) (NaturalFrequency) as the readout
// shows it: fixed notation with three decimals and at most nine significant
// digits, written with `separator` and then the first comma turned into a
// point.
//
// A mass of 0 cannot give a frequency: the text is "∞" (UTF-8) when k > 0 and
// "---" when k is 0 too. No arithmetic error is raised for it, so clearing
// the mass field while typing never interrupts the user.
std::string FormatNaturalFrequency(Extended k, Extended m, char separator);
