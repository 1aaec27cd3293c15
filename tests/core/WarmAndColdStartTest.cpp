// SPDX-License-Identifier: GPL-3.0-or-later
// Warm and cold starts of a sweep point.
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

struct StartCase {
  const char* Name;
  TOscillatorParameters Params;  // with the cold start's x0 and v0
  double W;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.Name; }

class WarmAndColdStartTest : public ::testing::TestWithParam<StartCase> {};

// A start at the textbook steady state and a start from the panel's x0 and
// v0 reach one steady state: the same amplitude and phase within the settle
// tolerance (each may be off by the tolerance, so twice that apart), and
// the warm start gets there sooner.
TEST_P(WarmAndColdStartTest, ReachTheSameSteadyState) {
  const StartCase& c = GetParam();
  const TSweepOptions options;
  const TResonancePoint warm = TResonanceSweep::Measure(c.Params, c.W, StartingWarm(true));
  const TResonancePoint cold = TResonanceSweep::Measure(c.Params, c.W, StartingWarm(false));
  ASSERT_EQ(warm.Status, TPointStatus::Settled);
  ASSERT_EQ(cold.Status, TPointStatus::Settled);
  const double tolerance = 2 * static_cast<double>(options.Tolerance);
  EXPECT_NEAR(static_cast<double>(warm.Amplitude / cold.Amplitude), 1.0, tolerance);
  EXPECT_NEAR(static_cast<double>(warm.Phase), static_cast<double>(cold.Phase), tolerance);
  EXPECT_LT(warm.Time, cold.Time);
}

INSTANTIATE_TEST_SUITE_P(
    Drives, WarmAndColdStartTest,
    ::testing::Values(
        StartCase{"BelowResonance", {.FViscousCoeff = 1.0, .FForceAmplitude = 1.0}, 1.5},
        StartCase{"AtResonance", {.FViscousCoeff = 1.0, .FForceAmplitude = 1.0}, 4.47213595499958},
        StartCase{"AboveResonance", {.FViscousCoeff = 1.0, .FForceAmplitude = 1.0}, 12.0},
        StartCase{"LightDampingNearResonance",
                  {.FMass = 0.5, .FSpringCoeff = 8.0, .FViscousCoeff = 0.1, .FForceAmplitude = 1.0},
                  3.8},
        StartCase{"Overdamped", {.FViscousCoeff = 20.0, .FV0 = -3.0, .FForceAmplitude = 1.0}, 3.0},
        StartCase{"FastDrive",
                  {.FViscousCoeff = 2.0, .FX0 = -1.0, .FV0 = 4.0, .FForceAmplitude = 1.0},
                  500.0},
        // Dry friction beside the viscous force: the warm start is the
        // viscous textbook state, dry friction left out.
        StartCase{"DryFrictionAtResonance",
                  {.FViscousCoeff = 1.0, .FFrictionCoeff = 0.05, .FForceAmplitude = 3.0},
                  4.47213595499958},
        StartCase{"DryFrictionAbove",
                  {.FViscousCoeff = 0.5, .FFrictionCoeff = 0.1, .FForceAmplitude = 5.0},
                  7.0}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.Name; });

}  // namespace
