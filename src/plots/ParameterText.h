// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "TOscillatorParameters.h"

// The parameters as a plot's title line names them:
// "m = 0.5 kg, k = 10 N/m, f = 0.1 N·s/m, u = 0, x₀ = 2 m, v₀ = 0 m/s, F = 1 N, w = 4 rad/s",
// each number in its shortest exact form, with the symbols and units of
// TParameterTable (the units in the window's language).
QString ParametersLine(const TOscillatorParameters& p);

// The main parameters for a file name by their keys: "m0.5_k10_f0.1_F1" (u
// too when it is not 0).
QString ParametersFileTag(const TOscillatorParameters& p);
