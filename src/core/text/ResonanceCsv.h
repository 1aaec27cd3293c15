// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "TOscillatorParameters.h"
#include "TResonancePoint.h"

// The first line of a resonance curve as comma-separated values: the drive
// frequency w (rad/s), the measured amplitude (m) and phase lag (rad), the
// status ("settled", "time-limit", "fault", "cancelled"), the simulated time
// the measurement took (s), the textbook amplitude and phase where they apply,
// a fault's message, and then the parameters the curve belongs to, the same
// on every line.
inline constexpr const char* ResonanceCsvHeader =
    "w,amplitude,phase,status,t_sim,amplitude_textbook,phase_textbook,message,"
    "m,k,f,u,x0,v0,F";

// One line of the curve for `point`, measured under `parameters`, ending with
// a line feed. Numbers have 17 significant digits and a point as decimal
// separator; a field without a value (no measurement, no textbook curve) is
// empty; the message is quoted, with any quote in it doubled.
std::string ResonanceCsvLine(const TResonancePoint& point, const TOscillatorParameters& parameters);

// The header line and then one line a point.
std::string ResonanceCsv(const std::vector<TResonancePoint>& points,
                         const TOscillatorParameters& parameters);
