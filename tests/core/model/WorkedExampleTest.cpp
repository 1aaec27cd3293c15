// SPDX-License-Identifier: GPL-3.0-or-later
// The worked example of the default run, bit for bit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FloatFormat.h"
#include "OscillatorTestSupport.h"
#include "TOscillatorModel.h"
#include "TickTestSupport.h"

namespace {

// The default run's figures (21 significant digits in the comments).
constexpr Extended FirstStepDX =
    -EXTENDED_LITERAL(0xd.6bf94d5e57a42bdp-26);  // -2.00000000000000000010e-7
constexpr Extended FirstStepDV =
    -EXTENDED_LITERAL(0x8.3126e978d4fdf3cp-11);  // -4.00000000000000000026e-3
// The running sum of 750 rounded additions of the time step, which is why it is not the nearest
// number to 0.075.
constexpr Extended Tick1Time =
    EXTENDED_LITERAL(0x1.3333333333333358p-4);                          // 7.50000000000000001247e-2
constexpr Extended Tick1X = EXTENDED_LITERAL(0x1.e377e119ffc49f16p+0);  // 1.88854796299689774283
constexpr Extended Tick1V = -EXTENDED_LITERAL(0x1.78dac1a8ddf166e4p+1);  // -2.94417591805894149045
constexpr Extended PeakTime = EXTENDED_LITERAL(0xb.3da5119ce0763e3p-3);  // 1.40510000000000012351
constexpr Extended PeakXPrev1Unscaled =
    EXTENDED_LITERAL(0x8.01706cbf9dc0917p-2);  // 2.00140542907269087191
// The unscaled value times 0.9993: 2.0014054 * 0.9993 = 2.0000044.
constexpr Extended PeakXPrev1 =
    EXTENDED_LITERAL(0x1.0000254a26502f74p+1);  // 2.00000444527233998829
constexpr Extended PeakXUnscaled =
    EXTENDED_LITERAL(0x8.0170555f55dfb91p-2);                          // 2.00140508074170473209
constexpr Extended PeakX = EXTENDED_LITERAL(0x1.0000225ea36056e2p+1);  // 2.00000409718518553878
constexpr Extended Tick19Time =
    EXTENDED_LITERAL(0x1.6cccccccccccd65ap+0);                           // 1.42500000000000013255
// The peak falls on step 551 of this tick, so x and v here are those 199 steps after the scaling.
constexpr Extended Tick19X = EXTENDED_LITERAL(0x1.fdf267994bf1ed26p+0);  // 1.99198005192369694200
constexpr Extended Tick19V =
    -EXTENDED_LITERAL(0x1.99d0f41363c10b80p-1);  // -0.800422313086416616773

TEST(WorkedExampleTest, FirstStep) {
  TOscillatorModel model = MakeModel();
  EXPECT_PRED_FORMAT2(SameBits, model.FTimeStep, DefaultTimeStep);
  EXPECT_EQ(model.FStepsPerTick, 750);

  EXPECT_FALSE(model.Step());  // the peak product (x*2)*0 is 0
  // The positions shift before x is updated: FXPrev2 takes the old FXPrev1, 0, and FXPrev1 takes
  // the starting x, 2.
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev2, EXTENDED_LITERAL(0.0));
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev1, EXTENDED_LITERAL(2.0));
  // The force at x = 2 is -20 and m is 0.5, so dx = -20 / (0.5*2) * 0.0001 * 0.0001 = -2e-7, and
  // dv = -20 / 0.5 * 0.0001 = -4e-3.
  EXPECT_PRED_FORMAT2(SameBits, model.FDX, FirstStepDX);
  EXPECT_PRED_FORMAT2(SameBits, model.FDV, FirstStepDV);
  EXPECT_PRED_FORMAT2(SameBits, model.FTime, DefaultTimeStep);
  EXPECT_PRED_FORMAT2(SameBits, model.FX, EXTENDED_LITERAL(1.9999998));
  // v starts at 0, so after one step it equals its increment exactly.
  EXPECT_PRED_FORMAT2(SameBits, model.FV, FirstStepDV);
}

TEST(WorkedExampleTest, NineteenTicks) {
  TOscillatorModel model = MakeModel();
  RecordingListener listener;
  for (int tick = 1; tick <= 19; ++tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    const TTickResult result = model.Tick(&listener);
    ASSERT_FALSE(result.Failed());
    ASSERT_EQ(result.StepsDone, 750);
    // By the 19th tick this holds 18 * 750 = 13500, which turns step 551 of the tick into step
    // 14051 of the run.
    listener.StepsBefore += result.StepsDone;
    if (tick == 1) {
      EXPECT_PRED_FORMAT2(SameBits, model.FTime, Tick1Time);
      EXPECT_PRED_FORMAT2(SameBits, model.FX, Tick1X);
      EXPECT_PRED_FORMAT2(SameBits, model.FV, Tick1V);
    }
  }
  // One peak, on the 551st step of the 19th tick.
  ASSERT_EQ(listener.Peaks.size(), 1u);
  EXPECT_EQ(listener.StepsInTick[0], 551);
  EXPECT_EQ(listener.Peaks[0].Step, 14051);
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[0].XPrev1, PeakXPrev1);
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[0].X, PeakX);
  EXPECT_EQ(FormatFixed(listener.Peaks[0].XPrev1, 2, '.'), "2.00");

  EXPECT_PRED_FORMAT2(SameBits, model.FTime, Tick19Time);
  EXPECT_PRED_FORMAT2(SameBits, model.FX, Tick19X);
  EXPECT_PRED_FORMAT2(SameBits, model.FV, Tick19V);
}

// The peak step: the largest sample is one step back, and both it and the new
// x are scaled by 0.9993.
TEST(WorkedExampleTest, FirstPeakScalesBothPositions) {
  // The first 14050 steps must find no peak. They stop at the largest sample, which the next step
  // moves into FXPrev1 and scales.
  TOscillatorModel model = MakeModel();
  for (int step = 1; step < 14051; ++step) ASSERT_FALSE(model.Step()) << "step " << step;
  EXPECT_PRED_FORMAT2(SameBits, model.FX, PeakXPrev1Unscaled);
  const Extended before = model.FX;

  ASSERT_TRUE(model.Step());
  EXPECT_PRED_FORMAT2(SameBits, model.FTime, PeakTime);
  // model.FX is already scaled by now, so the unscaled sum is rebuilt from the x saved before the
  // step and the stored increment.
  EXPECT_PRED_FORMAT2(SameBits, before + model.FDX, PeakXUnscaled);
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev1, PeakXPrev1);
  EXPECT_PRED_FORMAT2(SameBits, model.FX, PeakX);
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev1, EXTENDED_LITERAL(0.9993) * PeakXPrev1Unscaled);
  EXPECT_PRED_FORMAT2(SameBits, model.FX, EXTENDED_LITERAL(0.9993) * PeakXUnscaled);
}

// Peaks come 14049 or 14050 steps apart, about the free period of 1.405 s. The loop ends on the
// fourth peak's own step, so a peak that came one step late would be missed.
TEST(WorkedExampleTest, LaterPeaksEachShowTwo) {
  TOscillatorModel model = MakeModel();
  std::vector<long long> peakSteps;
  for (long long step = 1; step <= 56200; ++step) {
    if (model.Step()) {
      peakSteps.push_back(step);
      // FXPrev1 must be read at once, since the next step shifts it. Without the scaling the first
      // peak would be 2.0014; the factor brings it back to 2.000004.
      EXPECT_EQ(FormatFixed(model.FXPrev1, 2, '.'), "2.00") << "step " << step;
    }
  }
  EXPECT_EQ(peakSteps, (std::vector<long long>{14051, 28100, 42150, 56200}));
}

}  // namespace
