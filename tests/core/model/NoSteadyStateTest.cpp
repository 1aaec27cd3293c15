// SPDX-License-Identifier: GPL-3.0-or-later
// Undamped points, which never settle.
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

struct UndampedCase {
  const char* Name;
  TOscillatorParameters Params;
  double W;
};

void PrintTo(const UndampedCase& c, std::ostream* os) { *os << c.Name; }

class NoSteadyStateTest : public ::testing::TestWithParam<UndampedCase> {};

// Without a viscous force and dry friction the free swing never dies away,
// nor when the steps feed it more than the viscous force takes: no point is
// settled, however well its periods happen to agree; each runs to the time
// limit and says so.
TEST_P(NoSteadyStateTest, NeverSettled) {
  const UndampedCase& c = GetParam();
  TSweepOptions options;
  options.TimeLimit = EXTENDED_LITERAL(20.0);
  for (const bool warm : {true, false}) {
    options.WarmStart = warm;
    const TResonancePoint point = TResonanceSweep::Measure(c.Params, c.W, options);
    EXPECT_EQ(point.Status, TPointStatus::Unsettled);
    EXPECT_STREQ(StatusName(point.Status), "unsettled");
    EXPECT_GE(point.Time, EXTENDED_LITERAL(20.0));
    EXPECT_GT(point.Periods, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Undamped, NoSteadyStateTest,
    ::testing::Values(
        UndampedCase{"BeatsNearResonance", {.FX0 = 2.0, .FForceAmplitude = 1.0}, 4.2},
        UndampedCase{"FromRestFarBelow", {.FX0 = 0.0, .FForceAmplitude = 1.0}, 0.5},
        UndampedCase{"FromRestFarAbove", {.FX0 = 0.0, .FForceAmplitude = 1.0}, 40.0},
        UndampedCase{"AtRestUndriven", {.FX0 = 0.0}, 2.0},
        UndampedCase{"NegativeViscosity", {.FViscousCoeff = -0.1, .FForceAmplitude = 1.0}, 3.0},
        // The free swing grows at about 0.01 - 0.005 1/s; the motion grows
        // without bound (13.5 m after 2900 s), while its first periods agree
        // at 0.0045 m.
        UndampedCase{"StepsOutweighViscousDamping",
                     {.FMass = 1.0,
                      .FSpringCoeff = 400.0,
                      .FViscousCoeff = 0.01,
                      .FX0 = 0.0,
                      .FForceAmplitude = 1.0},
                     25.0}),
    [](const ::testing::TestParamInfo<UndampedCase>& info) { return info.param.Name; });

// Whether a steady state is reached follows from the parameters alone: the
// model's free motion must die away, with a margin. With m 1 and k 400 the
// steps feed the swing at about 0.01 1/s, the viscous force takes f/2; the
// margin takes 5 % of both, so f must exceed 2 * 0.0105 / 0.95 = 0.0221.
TEST(NoSteadyStateTest, TheModelsFreeMotionDecides) {
  const struct {
    const char* Name;
    TOscillatorParameters Params;
    TSteadyState Expected;
  } cases[] = {
      {"Viscous", Driven, TSteadyState::Reached},
      {"Overdamped", {.FViscousCoeff = 20.0, .FForceAmplitude = 1.0}, TSteadyState::Reached},
      {"NoSpring",
       {.FSpringCoeff = 0.0, .FViscousCoeff = 1.0, .FForceAmplitude = 1.0},
       TSteadyState::Reached},
      {"ViscousWithDryFriction",
       {.FViscousCoeff = 1.0, .FFrictionCoeff = 0.1, .FForceAmplitude = 1.0},
       TSteadyState::Reached},
      {"DryFrictionAlone",
       {.FFrictionCoeff = 0.05, .FForceAmplitude = 1.0},
       TSteadyState::DryFrictionAlone},
      {"Undamped", {.FForceAmplitude = 1.0}, TSteadyState::NoDamping},
      {"NegativeViscosity",
       {.FViscousCoeff = -0.1, .FForceAmplitude = 1.0},
       TSteadyState::FreeMotionGrows},
      {"StepsWin",
       {.FMass = 1.0, .FSpringCoeff = 400.0, .FViscousCoeff = 0.01},
       TSteadyState::FreeMotionGrows},
      {"WithinTheMargin",
       {.FMass = 1.0, .FSpringCoeff = 400.0, .FViscousCoeff = 0.021},
       TSteadyState::FreeMotionGrows},
      {"BeyondTheMargin",
       {.FMass = 1.0, .FSpringCoeff = 400.0, .FViscousCoeff = 0.023},
       TSteadyState::Reached},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TResonanceSweep::SteadyStateOf(c.Params), c.Expected) << c.Name;
  }
}

}  // namespace
