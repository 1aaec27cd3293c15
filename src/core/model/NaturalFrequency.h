// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "ExtendedReal.h"
#include "TOscillatorParameters.h"

// The natural angular frequency sqrt(k/m), rad/s, checked; none for a mass of
// 0, which gives no frequency.
std::optional<Extended> NaturalFrequency(Extended k, Extended m);
std::optional<Extended> NaturalFrequency(const TOscillatorParameters& p);
