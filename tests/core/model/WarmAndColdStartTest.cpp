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

// Light damping at the natural frequency, m 1, k 10, F 1, w = sqrt(10):
// the model's steady amplitude lies well below the textbook's (the steps
// feed the swing, the peak scaling takes more), so the warm start is far
// from it, and what is left of it dies away slowly (the model's free motion
// at about f/2 - 0.00025 1/s). A point must not pass for settled before it
// has gone: settled, it is within twice the tolerance of the model's steady
// state; else it ran out of time.
//
// The references are cold runs (x0 = v0 = 0) long enough for the start to
// have died away to a few millionths (16000 s for f 0.002, 8000 s for
// 0.005, 4000 s for 0.01, 1500 s for 0.05), measured as the sweep measures:
// the last five whole periods, sampled every 250 steps, at the end of the
// run; the last few checks agreed to 2e-5.
struct LongRunCase {
  const char* Name;
  Extended ViscousCoeff;
  Extended TimeLimit;  // s
  bool Settles;        // within the time limit
  Extended Amplitude;  // the long cold run's, m
  Extended Phase;      // rad
};

void PrintTo(const LongRunCase& c, std::ostream* os) { *os << c.Name; }

class AgainstALongColdRunTest : public ::testing::TestWithParam<LongRunCase> {};

TEST_P(AgainstALongColdRunTest, SettledOnlyNearTheModelsSteadyState) {
  const LongRunCase& c = GetParam();
  const TOscillatorParameters p{
      .FMass = 1.0, .FViscousCoeff = c.ViscousCoeff, .FX0 = 0.0, .FForceAmplitude = 1.0};
  const double w = std::sqrt(10.0);
  TSweepOptions options;
  options.TimeLimit = c.TimeLimit;
  const TResonancePoint point = TResonanceSweep::Measure(p, w, options);
  if (c.Settles) {
    ASSERT_EQ(point.Status, TPointStatus::Settled);
  } else {
    ASSERT_EQ(point.Status, TPointStatus::TimeLimit);
    EXPECT_GE(point.Time, c.TimeLimit);
    // The warm start is a few per cent off, and not near enough yet.
    EXPECT_GT(TextbookAmplitude(p, w) / c.Amplitude - 1, EXTENDED_LITERAL(0.01));
    return;
  }
  const double tolerance = 2 * static_cast<double>(options.Tolerance);
  EXPECT_NEAR(static_cast<double>(point.Amplitude / c.Amplitude), 1.0, tolerance);
  EXPECT_NEAR(static_cast<double>(point.Phase), static_cast<double>(c.Phase), tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    LightDamping, AgainstALongColdRunTest,
    ::testing::Values(
        // 158.11 m by the textbook, 10 % above.
        LongRunCase{"F0002", EXTENDED_LITERAL(0.002), EXTENDED_LITERAL(300.0), false,
                    EXTENDED_LITERAL(143.4402), EXTENDED_LITERAL(1.570212)},
        // 63.25 m by the textbook, 4 % above.
        LongRunCase{"F0005", EXTENDED_LITERAL(0.005), EXTENDED_LITERAL(300.0), false,
                    EXTENDED_LITERAL(60.7663), EXTENDED_LITERAL(1.570238)},
        // 31.62 m by the textbook, 2 % above.
        LongRunCase{"F001", EXTENDED_LITERAL(0.01), EXTENDED_LITERAL(300.0), false,
                    EXTENDED_LITERAL(30.9933), EXTENDED_LITERAL(1.570247)},
        LongRunCase{"F001GivenTime", EXTENDED_LITERAL(0.01), EXTENDED_LITERAL(1000.0), true,
                    EXTENDED_LITERAL(30.9933), EXTENDED_LITERAL(1.570247)},
        LongRunCase{"F005", EXTENDED_LITERAL(0.05), EXTENDED_LITERAL(300.0), true,
                    EXTENDED_LITERAL(6.29949), EXTENDED_LITERAL(1.570255)}),
    [](const ::testing::TestParamInfo<LongRunCase>& info) { return info.param.Name; });

}  // namespace
