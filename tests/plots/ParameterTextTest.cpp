// SPDX-License-Identifier: GPL-3.0-or-later
// The parameters as a picture's title line and a file name's tag name them:
// each number in the short text the panel's field would show.
#include <gtest/gtest.h>

#include "ParameterText.h"

namespace {

TEST(ParameterTextTest, LineAndTagNameTheParametersInShortTexts) {
  const struct {
    const char* Name;
    TOscillatorParameters Parameters;
    const char* Line;
    const char* Tag;
  } cases[] = {
      {"Defaults",
       {},
       "m = 0.5 kg, k = 10 N/m, f = 0 N·s/m, u = 0, x₀ = 2 m, v₀ = 0 m/s, F = 0 N, w = 0 rad/s",
       "m0.5_k10_f0_F0"},
      {"DryFrictionAndDrive",
       {.FMass = 0.5,
        .FSpringCoeff = 8,
        .FViscousCoeff = 0.1,
        .FFrictionCoeff = 0.05,
        .FX0 = -1.5,
        .FV0 = 0.000001,
        .FForceAmplitude = 1,
        .FForceFrequency = 3.6},
       "m = 0.5 kg, k = 8 N/m, f = 0.1 N·s/m, u = 0.05, x₀ = -1.5 m, v₀ = 0.000001 m/s, F = 1 N, "
       "w = 3.6 rad/s",
       "m0.5_k8_f0.1_u0.05_F1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ParametersLine(c.Parameters), QString::fromUtf8(c.Line));
    EXPECT_EQ(ParametersFileTag(c.Parameters), QString::fromUtf8(c.Tag));
  }
}

}  // namespace
