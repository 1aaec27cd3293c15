// SPDX-License-Identifier: GPL-3.0-or-later
// The reset after a run.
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

// A run of three default ticks leaves x at about 1.07, on its way down.
class ResetAfterRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) ASSERT_FALSE(Model.Tick(nullptr).Failed());
    Model.FForcePhase = 0.5L;  // nothing else writes it; the reset must clear it
    Model.FX0 = 1.5L;          // a new initial position, typed while suspended
    Model.FV0 = -0.25L;
    Before = Model;
  }

  TOscillatorModel Model = MakeModel();
  TOscillatorModel Before;
};

TEST_F(ResetAfterRunTest, RestoresTheInitialConditionsAndKeepsTheRest) {
  Model.ResetState();
  EXPECT_PRED_FORMAT2(SameBits, Model.FTime, 0.0L);
  EXPECT_PRED_FORMAT2(SameBits, Model.FX, 1.5L);
  EXPECT_PRED_FORMAT2(SameBits, Model.FV, -0.25L);
  EXPECT_PRED_FORMAT2(SameBits, Model.FForcePhase, 0.0L);

  TOscillatorModel expected = Before;
  expected.FTime = 0;
  expected.FX = 1.5L;
  expected.FV = -0.25L;
  expected.FForcePhase = 0;
  ExpectSameModel(Model, expected);  // the earlier positions, increments, parameters stay
}

TEST_F(ResetAfterRunTest, InitialValuesTypedDuringTheRunActOnlyAtReset) {
  ASSERT_FALSE(Model.Tick(nullptr).Failed());
  TOscillatorModel untouched = Before;
  untouched.FX0 = 2.0L;
  untouched.FV0 = 0.0L;
  ASSERT_FALSE(untouched.Tick(nullptr).Failed());
  untouched.FX0 = Model.FX0;
  untouched.FV0 = Model.FV0;
  ExpectSameModel(Model, untouched);
}

// The first step after the reset compares against the position from before
// it: FXPrev2 is the x of one step before the stop (a little above 1.07),
// FXPrev1 = x0 = 2, x = 1.9999998: a peak.
TEST_F(ResetAfterRunTest, FirstStepAfterResetReportsAPeakAgainstTheOldPosition) {
  Model.FX0 = 2.0L;
  Model.FV0 = 0.0L;
  Model.ResetState();
  ASSERT_GT(Before.FX, 1.0L);
  ASSERT_LT(Before.FX, 1.1L);

  Model.FStepsPerTick = 1;
  RecordingListener listener;
  const TTickResult result = Model.Tick(&listener);
  EXPECT_FALSE(result.Failed());
  ASSERT_EQ(listener.Peaks.size(), 1u);
  EXPECT_EQ(listener.StepsInTick[0], 1);
  EXPECT_PRED_FORMAT2(SameBits, Model.FXPrev2, Before.FXPrev1);
  EXPECT_PRED_FORMAT2(SameBits, Model.FXPrev1, 0.9993L * 2.0L);
  EXPECT_PRED_FORMAT2(SameBits, Model.FX, 0.9993L * 1.9999998L);
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[0].XPrev1, Model.FXPrev1);
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[0].X, Model.FX);
}

}  // namespace
