// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelSetup.h"

// Prepares a model for a run: ConfigureModel writes the settings, and StartedModel resets the
// state only afterwards, because the initial conditions come from those parameters.
void ConfigureModel(TOscillatorModel& model, const TOscillatorParameters& p,
                    std::uint32_t intervalMs) {
  model.SetConstants();
  model.SetStepSettings(intervalMs);
  model.SetParameters(p);
  model.FXPrev1 = 0;
  model.FXPrev2 = 0;
}

TOscillatorModel StartedModel(const TOscillatorParameters& p, std::uint32_t intervalMs) {
  TOscillatorModel model;
  ConfigureModel(model, p, intervalMs);
  model.ResetState();
  return model;
}
