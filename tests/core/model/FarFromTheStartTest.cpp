// SPDX-License-Identifier: GPL-3.0-or-later
// A fast drive far from where the point starts.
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

struct FastDriveStart {
  const char* Name;
  double X0, V0;
};

void PrintTo(const FastDriveStart& c, std::ostream* os) { *os << c.Name; }

class FarFromTheStartTest : public ::testing::TestWithParam<FastDriveStart> {};

// Far above the natural frequency the drive's periods agree long before the
// free swing from the start has died away (it moves x slowly against a
// drive period): a cold start must still not settle before it has gone, so
// the settled amplitude is the textbook one whatever x0 and v0.
TEST_P(FarFromTheStartTest, SettledAmplitudeDoesNotDependOnTheStart) {
  TOscillatorParameters p{.FViscousCoeff = 2.0, .FForceAmplitude = 1.0};
  p.FX0 = GetParam().X0;
  p.FV0 = GetParam().V0;
  for (const double w : {500.0, 1000.0}) {
    SCOPED_TRACE("w = " + std::to_string(w));
    const TResonancePoint cold = TResonanceSweep::Measure(p, w, StartingWarm(false));
    const TResonancePoint warm = TResonanceSweep::Measure(p, w, StartingWarm(true));
    ASSERT_EQ(cold.Status, TPointStatus::Settled);
    const Extended textbook = TextbookAmplitude(p, w);
    EXPECT_NEAR(static_cast<double>(cold.Amplitude / textbook), 1.0, 0.01);
    EXPECT_NEAR(static_cast<double>(cold.Amplitude / warm.Amplitude), 1.0, 0.002);
  }
}

INSTANTIATE_TEST_SUITE_P(InitialStates, FarFromTheStartTest,
                         ::testing::Values(FastDriveStart{"Displaced", 2.0, 0.0},
                                           FastDriveStart{"AtRest", 0.0, 0.0},
                                           FastDriveStart{"Thrown", -3.0, 40.0}),
                         [](const ::testing::TestParamInfo<FastDriveStart>& info) {
                           return info.param.Name;
                         });

}  // namespace
