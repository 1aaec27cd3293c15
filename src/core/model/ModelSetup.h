// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "TOscillatorModel.h"

// The interval of the window's timer in milliseconds: one tick of the motion.
constexpr std::uint32_t kTickIntervalMs = 75;

// Sets the model up as the window does at creation, before its reset: the
// constants, the step settings for the timer interval, then the parameters
// in the panel's order (m, k, f, u, x0), both earlier positions cleared, and
// v0, F, w. The state (t, x, v, the increments) is left as it was. An
// interval the model cannot represent raises std::out_of_range before the
// step settings and the parameters are written (see
// TOscillatorModel::SetStepSettings).
void ConfigureModel(TOscillatorModel& model, const TOscillatorParameters& p,
                    std::uint32_t intervalMs = kTickIntervalMs);

// A new model set up by ConfigureModel and then reset to the initial
// conditions: the model as the window holds it once it has opened.
TOscillatorModel StartedModel(const TOscillatorParameters& p,
                              std::uint32_t intervalMs = kTickIntervalMs);
