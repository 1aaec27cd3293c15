// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "TMotionRecord.h"

// The first line of the recorded motion as comma-separated values.
inline constexpr const char* MotionCsvHeader = "t,x,v,F_spring,F_drive,E_kin,E_pot";

// The samples of the record, oldest first, as comma-separated values: the
// header line, then one line a sample with time (s), position (m), velocity
// (m/s), spring force -k*x (N), driving force (N), kinetic and potential
// energy (J). Every number has 17 significant digits, so it reads back as the
// same double, and a point as its decimal separator whatever the locale.
// Lines end with a line feed.
std::string MotionCsv(const TMotionRecord& record);
