// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Appends `value` as a CSV field: 17 significant digits, so that it reads
// back as the same double, and a point as the decimal separator whatever the
// locale.
void AppendCsvNumber(std::string& out, double value);
