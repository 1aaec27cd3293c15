// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up the model as the window does.
#include "TOscillatorModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "OscillatorTestSupport.h"

namespace {

// The set-up writes the constants, the step settings and every parameter,
// clears both earlier positions and leaves the motion's state alone; the
// started model is that set-up followed by the reset.
TEST(ConfigureModelTest, SetsEveryParameterAndLeavesTheState) {
  const OscillatorParams p{.FMass = 0.25,
                           .FSpringCoeff = 3.0,
                           .FViscousCoeff = 0.5,
                           .FFrictionCoeff = 0.1,
                           .FX0 = -1.5,
                           .FV0 = 0.75,
                           .FForceAmplitude = 2.0,
                           .FForceFrequency = 4.5};
  TOscillatorModel model;
  model.FTime = EXTENDED_LITERAL(1.0);
  model.FX = EXTENDED_LITERAL(0.5);
  model.FV = -EXTENDED_LITERAL(2.0);
  model.FDX = EXTENDED_LITERAL(0.125);
  model.FDV = EXTENDED_LITERAL(0.0625);
  model.FXPrev1 = EXTENDED_LITERAL(7.0);
  model.FXPrev2 = -EXTENDED_LITERAL(7.0);
  model.FForcePhase = EXTENDED_LITERAL(0.5);
  TOscillatorModel expected = model;
  expected.SetConstants();
  expected.SetStepSettings(75);
  expected.FMass = static_cast<Extended>(0.25);
  expected.FSpringCoeff = static_cast<Extended>(3.0);
  expected.FViscousCoeff = static_cast<Extended>(0.5);
  expected.FFrictionCoeff = static_cast<Extended>(0.1);
  expected.FX0 = static_cast<Extended>(-1.5);
  expected.FV0 = static_cast<Extended>(0.75);
  expected.FForceAmplitude = static_cast<Extended>(2.0);
  expected.FForceFrequency = static_cast<Extended>(4.5);
  expected.FXPrev1 = 0;
  expected.FXPrev2 = 0;

  ConfigureModel(model, p);
  ExpectSameModel(model, expected);

  TOscillatorModel started = expected;  // a new model starts with no increments
  started.FDX = 0;
  started.FDV = 0;
  started.ResetState();
  ExpectSameModel(StartedModel(p), started);
}

}  // namespace
