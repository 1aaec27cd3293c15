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
    Model.FForcePhase = EXTENDED_LITERAL(0.5);  // nothing else writes it; the reset must clear it
    Model.FX0 = EXTENDED_LITERAL(1.5);          // a new initial position, typed while suspended
    Model.FV0 = -EXTENDED_LITERAL(0.25);
    Before = Model;
  }

  TOscillatorModel Model = MakeModel();
  TOscillatorModel Before;
};

TEST_F(ResetAfterRunTest, RestoresTheInitialConditionsAndKeepsTheRest) {
  Model.ResetState();
  EXPECT_PRED_FORMAT2(SameBits, Model.FTime, EXTENDED_LITERAL(0.0));
  EXPECT_PRED_FORMAT2(SameBits, Model.FX, EXTENDED_LITERAL(1.5));
  EXPECT_PRED_FORMAT2(SameBits, Model.FV, -EXTENDED_LITERAL(0.25));
  EXPECT_PRED_FORMAT2(SameBits, Model.FForcePhase, EXTENDED_LITERAL(0.0));

  TOscillatorModel expected = Before;
  expected.FTime = 0;
  expected.FX = EXTENDED_LITERAL(1.5);
  expected.FV = -EXTENDED_LITERAL(0.25);
  expected.FForcePhase = 0;
  ExpectSameModel(Model, expected);  // the earlier positions, increments, parameters stay
}

TEST_F(ResetAfterRunTest, InitialValuesTypedDuringTheRunActOnlyAtReset) {
  ASSERT_FALSE(Model.Tick(nullptr).Failed());
  TOscillatorModel untouched = Before;
  untouched.FX0 = EXTENDED_LITERAL(2.0);
  untouched.FV0 = EXTENDED_LITERAL(0.0);
  ASSERT_FALSE(untouched.Tick(nullptr).Failed());
  untouched.FX0 = Model.FX0;
  untouched.FV0 = Model.FV0;
  ExpectSameModel(Model, untouched);
}

// The first step after the reset compares against the position from before
// it: FXPrev2 is the x of one step before the stop (a little above 1.07),
// FXPrev1 = x0 = 2, x = 1.9999998: a peak.
TEST_F(ResetAfterRunTest, FirstStepAfterResetReportsAPeakAgainstTheOldPosition) {
  Model.FX0 = EXTENDED_LITERAL(2.0);
  Model.FV0 = EXTENDED_LITERAL(0.0);
  Model.ResetState();
  ASSERT_GT(Before.FX, EXTENDED_LITERAL(1.0));
  ASSERT_LT(Before.FX, EXTENDED_LITERAL(1.1));

  Model.FStepsPerTick = 1;
  RecordingListener listener;
  const TTickResult result = Model.Tick(&listener);
  EXPECT_FALSE(result.Failed());
  ASSERT_EQ(listener.Peaks.size(), 1u);
  EXPECT_EQ(listener.StepsInTick[0], 1);
  EXPECT_PRED_FORMAT2(SameBits, Model.FXPrev2, Before.FXPrev1);
  EXPECT_PRED_FORMAT2(SameBits, Model.FXPrev1, EXTENDED_LITERAL(0.9993) * EXTENDED_LITERAL(2.0));
  EXPECT_PRED_FORMAT2(SameBits, Model.FX, EXTENDED_LITERAL(0.9993) * EXTENDED_LITERAL(1.9999998));
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[0].XPrev1, Model.FXPrev1);
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[0].X, Model.FX);
}

}  // namespace
