// SPDX-License-Identifier: GPL-3.0-or-later
// The measured resonance curve against the textbook one.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <numbers>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ResonanceSweepTestSupport.h"
#include "SweepRefusal.h"
#include "TResonanceSweep.h"
#include "TextbookResponse.h"

namespace {

// W is the drive frequency, kept outside Params because Measure and the textbook functions take it
// as an argument of its own.
struct ViscousCase {
  const char* Name;
  TOscillatorParameters Params;
  double W;
};

void PrintTo(const ViscousCase& c, std::ostream* os) { *os << c.Name; }

class SweepAgainstTextbookTest : public ::testing::TestWithParam<ViscousCase> {};

// With damping strong enough that the 0.9993 peak correction hardly matters,
// the measured curve is the textbook one.
TEST_P(SweepAgainstTextbookTest, AmplitudeAndPhaseWithinOnePercent) {
  const ViscousCase& c = GetParam();
  // The empty braces stand for default sweep options, so the limits checked below are those of a
  // default measurement.
  const TResonancePoint point = TResonanceSweep::Measure(c.Params, c.W, {});
  EXPECT_EQ(point.Status, TPointStatus::Settled);
  EXPECT_LT(point.Time, EXTENDED_LITERAL(300.0));
  EXPECT_EQ(point.Periods, 5);
  const Extended a = TextbookAmplitude(c.Params, c.W);
  // The tolerance is relative, 1% of the textbook amplitude, because the amplitudes differ widely
  // between cases. For LightDampingAtResonance the textbook gives F/(f w) = 1/(0.1 * 4) = 2.5, so
  // 0.025 is allowed.
  EXPECT_NEAR(static_cast<double>(point.Amplitude), static_cast<double>(a),
              0.01 * static_cast<double>(a));
  // The phase tolerance is absolute, so it stays meaningful where the lag itself is close to 0.
  EXPECT_NEAR(static_cast<double>(point.Phase), static_cast<double>(TextbookPhase(c.Params, c.W)),
              0.01);
}

// The drives lie below, at and above the natural frequency sqrt(k/m): StiffAndFast has
// sqrt(80/0.2) = 20 and is driven at 25, LightDampingAtResonance has sqrt(8/0.5) = 4 and is driven
// at 4. In the latter the free motion fades slowest, with a time constant of 2m/f = 10 s, still
// short against the 300 s allowed.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, SweepAgainstTextbookTest,
    ::testing::Values(
        ViscousCase{"WellBelowResonance", {.FViscousCoeff = 1.0, .FForceAmplitude = 1.0}, 1.0},
        ViscousCase{
            "AtResonance", {.FViscousCoeff = 1.0, .FForceAmplitude = 1.0}, 4.47213595499958},
        ViscousCase{"WellAbove", {.FViscousCoeff = 1.0, .FForceAmplitude = 1.0}, 9.0},
        ViscousCase{"StiffAndFast",
                    {.FMass = 0.2,
                     .FSpringCoeff = 80.0,
                     .FViscousCoeff = 2.0,
                     .FX0 = 0.0,
                     .FForceAmplitude = 5.0},
                    25.0},
        ViscousCase{"FromRestNegativeStart",
                    {.FViscousCoeff = 2.0, .FX0 = -3.0, .FV0 = 1.0, .FForceAmplitude = 3.0},
                    3.0},
        ViscousCase{"SlowDrive", {.FViscousCoeff = 1.0, .FForceAmplitude = 2.0}, 0.3},
        ViscousCase{"Overdamped", {.FViscousCoeff = 20.0, .FForceAmplitude = 1.0}, 3.0},
        ViscousCase{"LightDampingAtResonance",
                    {.FMass = 0.5,
                     .FSpringCoeff = 8.0,
                     .FViscousCoeff = 0.1,
                     .FX0 = 0.0,
                     .FForceAmplitude = 1.0},
                    4.0}),
    [](const ::testing::TestParamInfo<ViscousCase>& info) { return info.param.Name; });

}  // namespace
