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

// Without a viscous force and dry friction the free swing never dies away:
// no point is settled, however well its periods happen to agree; each runs
// to the time limit and says so.
TEST_P(NoSteadyStateTest, NeverSettled) {
  const UndampedCase& c = GetParam();
  TSweepOptions options;
  options.TimeLimit = 20.0L;
  for (const bool warm : {true, false}) {
    options.WarmStart = warm;
    const TResonancePoint point = TResonanceSweep::Measure(c.Params, c.W, options);
    EXPECT_EQ(point.Status, TPointStatus::Unsettled);
    EXPECT_STREQ(StatusName(point.Status), "unsettled");
    EXPECT_GE(point.Time, 20.0L);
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
        UndampedCase{"NegativeViscosity", {.FViscousCoeff = -0.1, .FForceAmplitude = 1.0}, 3.0}),
    [](const ::testing::TestParamInfo<UndampedCase>& info) { return info.param.Name; });

}  // namespace
