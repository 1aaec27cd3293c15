// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "TExperiment.h"

// The ready-made experiments in menu order, with their help sections:
// undamped motion, weak damping, critical damping, strong damping, dry
// friction alone, resonance (w equal to the natural frequency) and beats.
std::span<const TExperiment> Experiments();
