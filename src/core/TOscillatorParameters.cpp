// SPDX-License-Identifier: GPL-3.0-or-later
#include "TOscillatorParameters.h"

void ConfigureModel(TOscillatorModel& model, const TOscillatorParameters& p,
                    std::uint32_t intervalMs) {
  model.SetConstants();
  model.SetStepSettings(intervalMs);
  model.FMass = p.m;
  model.FSpringCoeff = p.k;
  model.FViscousCoeff = p.f;
  model.FFrictionCoeff = p.u;
  model.FX0 = p.x0;
  model.FXPrev1 = 0;
  model.FXPrev2 = 0;
  model.FV0 = p.v0;
  model.FForceAmplitude = p.F;
  model.FForceFrequency = p.w;
}

TOscillatorModel StartedModel(const TOscillatorParameters& p, std::uint32_t intervalMs) {
  TOscillatorModel model;
  ConfigureModel(model, p, intervalMs);
  model.ResetState();
  return model;
}
