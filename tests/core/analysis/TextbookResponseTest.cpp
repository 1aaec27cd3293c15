// SPDX-License-Identifier: GPL-3.0-or-later
// The textbook response of the viscous driven oscillator at the points where
// it is known by heart, and where it applies.
#include <gtest/gtest.h>

#include <numbers>

#include "TextbookResponse.h"

namespace {

// m = 0.5 kg, k = 8 N/m: w0 = 4 rad/s; f = 0.5 N*s/m, F = 2 N.
constexpr TOscillatorParameters Viscous{.FMass = EXTENDED_LITERAL(0.5),
                                        .FSpringCoeff = EXTENDED_LITERAL(8.0),
                                        .FViscousCoeff = EXTENDED_LITERAL(0.5),
                                        .FForceAmplitude = EXTENDED_LITERAL(2.0)};

TEST(TextbookResponseTest, StaticResonantAndFarAbove) {
  // The expected amplitudes are 2/8 = 0.25 m, 2/(0.5*4) = 1 m and 2/(0.5*4000*4000) = 2.5e-7 m.
  // The last one is the limit F/(m*w*w), which leaves out the spring and the damping.
  const struct {
    const char* Name;
    Extended W;
    Extended Amplitude;
    Extended Phase;
  } cases[] = {
      {"Static", EXTENDED_LITERAL(0.0), EXTENDED_LITERAL(2.0) / EXTENDED_LITERAL(8.0),
       EXTENDED_LITERAL(0.0)},  // F/k, in phase
      {"AtTheNaturalFrequency", EXTENDED_LITERAL(4.0),
       EXTENDED_LITERAL(2.0) / (EXTENDED_LITERAL(0.5) * EXTENDED_LITERAL(4.0)),
       std::numbers::pi_v<Extended> / 2},
      {"FarAbove", EXTENDED_LITERAL(4000.0),
       EXTENDED_LITERAL(2.0) /
           (EXTENDED_LITERAL(0.5) * EXTENDED_LITERAL(4000.0) * EXTENDED_LITERAL(4000.0)),
       std::numbers::pi_v<Extended>},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The ratio makes the tolerance relative; an absolute 1e-6 would let even 0 pass for 2.5e-7.
    // Far above, the full formula gives a ratio of about 1 + 0.97e-6, only just inside, so a lower
    // frequency in that case would need a wider tolerance.
    EXPECT_NEAR(static_cast<double>(TextbookAmplitude(Viscous, c.W) / c.Amplitude), 1.0, 1e-6);
    // At 4000 rad/s the lag is still about f/(m*w) = 0.00025 short of pi, which 1e-3 allows.
    EXPECT_NEAR(static_cast<double>(TextbookPhase(Viscous, c.W)), static_cast<double>(c.Phase),
                1e-3);
  }
}

// Each copy differs from Viscous in one field, so each refusal is due to that field alone.
TEST(TextbookResponseTest, AppliesToViscousDampingWithoutDryFrictionOnly) {
  TOscillatorParameters undamped = Viscous;
  undamped.FViscousCoeff = 0;
  TOscillatorParameters dry = Viscous;
  dry.FFrictionCoeff = EXTENDED_LITERAL(0.1);
  TOscillatorParameters massless = Viscous;
  massless.FMass = 0;
  EXPECT_TRUE(HasTextbookResponse(Viscous));
  EXPECT_FALSE(HasTextbookResponse(undamped));
  EXPECT_FALSE(HasTextbookResponse(dry));
  EXPECT_FALSE(HasTextbookResponse(massless));
}

}  // namespace
