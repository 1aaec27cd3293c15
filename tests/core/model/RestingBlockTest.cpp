// SPDX-License-Identifier: GPL-3.0-or-later
// A block at rest at the origin.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FloatFormat.h"
#include "OscillatorTestSupport.h"
#include "TOscillatorModel.h"
#include "TickTestSupport.h"

namespace {

// A block at rest at 0 with no drive stays exactly at 0, whatever damps it,
// so every peak product is 0 and no peak is ever reported.
class RestingBlockTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RestingBlockTest, NeverPeaks) {
  TOscillatorModel model = MakeModel(GetParam().Params);
  RecordingListener listener;
  for (int tick = 1; tick <= GetParam().Ticks; ++tick) {
    ASSERT_FALSE(model.Tick(&listener).Failed());
  }
  EXPECT_TRUE(listener.Peaks.empty());
  EXPECT_EQ(model.FX, EXTENDED_LITERAL(0.0));
  EXPECT_EQ(model.FV, EXTENDED_LITERAL(0.0));
}

INSTANTIATE_TEST_SUITE_P(
    Damping, RestingBlockTest,
    ::testing::Values(RunCase{"Undamped", {.FX0 = 0.0}, 20},
                      RunCase{"ViscousAndFriction",
                              {.FViscousCoeff = 0.5, .FFrictionCoeff = 0.3, .FX0 = 0.0},
                              20},
                      RunCase{"DriveWithZeroAmplitude", {.FX0 = 0.0, .FForceFrequency = 5.0}, 20}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
