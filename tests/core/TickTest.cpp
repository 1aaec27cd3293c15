// SPDX-License-Identifier: GPL-3.0-or-later
// The time stepping: the worked example of the default run bit for bit, the
// peak test and the peaks a tick reports.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FloatFormat.h"
#include "OscillatorTestSupport.h"
#include "TOscillatorModel.h"

namespace {

// The default run's figures (21 significant digits in the comments).
constexpr Extended DefaultTimeStep = 0xd.1b71758e219652cp-17L;    // 1.00000000000000000001e-4
constexpr Extended FirstStepDX = -0xd.6bf94d5e57a42bdp-26L;       // -2.00000000000000000010e-7
constexpr Extended FirstStepDV = -0x8.3126e978d4fdf3cp-11L;       // -4.00000000000000000026e-3
constexpr Extended Tick1Time = 0x1.3333333333333358p-4L;          // 7.50000000000000001247e-2
constexpr Extended Tick1X = 0x1.e377e119ffc49f16p+0L;             // 1.88854796299689774283
constexpr Extended Tick1V = -0x1.78dac1a8ddf166e4p+1L;            // -2.94417591805894149045
constexpr Extended PeakTime = 0xb.3da5119ce0763e3p-3L;            // 1.40510000000000012351
constexpr Extended PeakXPrev1Unscaled = 0x8.01706cbf9dc0917p-2L;  // 2.00140542907269087191
constexpr Extended PeakXPrev1 = 0x1.0000254a26502f74p+1L;         // 2.00000444527233998829
constexpr Extended PeakXUnscaled = 0x8.0170555f55dfb91p-2L;       // 2.00140508074170473209
constexpr Extended PeakX = 0x1.0000225ea36056e2p+1L;              // 2.00000409718518553878
constexpr Extended Tick19Time = 0x1.6cccccccccccd65ap+0L;         // 1.42500000000000013255
constexpr Extended Tick19X = 0x1.fdf267994bf1ed26p+0L;            // 1.99198005192369694200
constexpr Extended Tick19V = -0x1.99d0f41363c10b80p-1L;           // -0.800422313086416616773

TEST(WorkedExampleTest, FirstStep) {
  TOscillatorModel model = MakeModel();
  EXPECT_PRED_FORMAT2(SameBits, model.FTimeStep, DefaultTimeStep);
  EXPECT_EQ(model.FStepsPerTick, 750);

  EXPECT_FALSE(model.Step());  // the peak product (x*2)*0 is 0
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev2, 0.0L);
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev1, 2.0L);
  EXPECT_PRED_FORMAT2(SameBits, model.FDX, FirstStepDX);
  EXPECT_PRED_FORMAT2(SameBits, model.FDV, FirstStepDV);
  EXPECT_PRED_FORMAT2(SameBits, model.FTime, DefaultTimeStep);
  EXPECT_PRED_FORMAT2(SameBits, model.FX, 1.9999998L);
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
  TOscillatorModel model = MakeModel();
  for (int step = 1; step < 14051; ++step) ASSERT_FALSE(model.Step()) << "step " << step;
  EXPECT_PRED_FORMAT2(SameBits, model.FX, PeakXPrev1Unscaled);
  const Extended before = model.FX;

  ASSERT_TRUE(model.Step());
  EXPECT_PRED_FORMAT2(SameBits, model.FTime, PeakTime);
  EXPECT_PRED_FORMAT2(SameBits, before + model.FDX, PeakXUnscaled);
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev1, PeakXPrev1);
  EXPECT_PRED_FORMAT2(SameBits, model.FX, PeakX);
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev1, 0.9993L * PeakXPrev1Unscaled);
  EXPECT_PRED_FORMAT2(SameBits, model.FX, 0.9993L * PeakXUnscaled);
}

TEST(WorkedExampleTest, LaterPeaksEachShowTwo) {
  TOscillatorModel model = MakeModel();
  std::vector<long long> peakSteps;
  for (long long step = 1; step <= 56200; ++step) {
    if (model.Step()) {
      peakSteps.push_back(step);
      EXPECT_EQ(FormatFixed(model.FXPrev1, 2, '.'), "2.00") << "step " << step;
    }
  }
  EXPECT_EQ(peakSteps, (std::vector<long long>{14051, 28100, 42150, 56200}));
}

// A run with every parameter non-zero and a mass that is not a power of two,
// so that every division and the order of every product shows in the bits.
TEST(ReferenceRunTest, AllForcesActing) {
  TOscillatorModel model = MakeModel({.FMass = 0.3,
                                      .FSpringCoeff = 7.0,
                                      .FViscousCoeff = 0.2,
                                      .FFrictionCoeff = 0.05,
                                      .FX0 = 1.5,
                                      .FV0 = -0.5,
                                      .FForceAmplitude = 2.0,
                                      .FForceFrequency = 3.0});
  RecordingListener listener;
  for (int tick = 1; tick <= 40; ++tick) {
    const TTickResult result = model.Tick(&listener);
    ASSERT_FALSE(result.Failed());
    listener.StepsBefore += result.StepsDone;
  }
  ASSERT_EQ(listener.Peaks.size(), 2u);
  EXPECT_EQ(listener.Peaks[0].Step, 13352);
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[0].XPrev1, 0x1.ef1f3037f2cb94e8p-3L);
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[0].X, 0x1.ef1f25cf0edacb40p-3L);
  EXPECT_EQ(listener.Peaks[1].Step, 24449);
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[1].XPrev1, 0x1.15df09dd7e461a54p-1L);
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[1].X, 0x1.15df07b95b22702ap-1L);
  EXPECT_PRED_FORMAT2(SameBits, model.FTime, 0x1.8000000000001e90p+1L);
  EXPECT_PRED_FORMAT2(SameBits, model.FX, -0x1.d2cc44c514e068a8p-2L);
  EXPECT_PRED_FORMAT2(SameBits, model.FV, -0x1.018a83a93eaf944ep+1L);
}

// The peak test on one step from a prepared state: the product of the three
// samples must be positive, and neither neighbour may exceed the middle one;
// equal samples do not block a peak.
struct PeakCase {
  const char* Name;
  Extended XPrev1;  // before the step; becomes FXPrev2
  Extended X;       // before the step; becomes FXPrev1
  Extended V;
  bool Peak;
  friend std::ostream& operator<<(std::ostream& out, const PeakCase& c) { return out << c.Name; }
};

class PeakTestTest : public ::testing::TestWithParam<PeakCase> {};

TEST_P(PeakTestTest, OneStep) {
  const PeakCase& c = GetParam();
  TOscillatorModel model = MakeModel({.FSpringCoeff = 0.0});  // no force: x moves by v*dt only
  model.FXPrev1 = c.XPrev1;
  model.FX = c.X;
  model.FV = c.V;
  const bool peak = model.Step();
  EXPECT_EQ(peak, c.Peak);
  const Extended unscaledX = c.X + model.FDX;
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev2, c.XPrev1);
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev1, c.Peak ? 0.9993L * c.X : c.X);
  EXPECT_PRED_FORMAT2(SameBits, model.FX, c.Peak ? 0.9993L * unscaledX : unscaledX);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, PeakTestTest,
    ::testing::Values(PeakCase{"Falling", 0.5L, 1.0L, -1.0L, true},
                      PeakCase{"FlatTop", 1.0L, 1.0L, 0.0L, true},
                      PeakCase{"EqualBeforeThenFalling", 1.0L, 1.0L, -1.0L, true},
                      PeakCase{"RisingThenFlat", 0.5L, 1.0L, 0.0L, true},
                      PeakCase{"StillRising", 0.5L, 1.0L, 1.0L, false},
                      PeakCase{"Valley", 1.5L, 1.0L, 1.0L, false},
                      PeakCase{"NegativeMaximum", -1.5L, -1.0L, -1.0L, false},
                      PeakCase{"PreviousAtZero", 0.0L, 1.0L, -1.0L, false},
                      PeakCase{"CrossingZero", 0.5L, 1e-9L, -1.0L, false},
                      PeakCase{"OneNegativeNeighbour", -0.5L, 1.0L, -1.0L, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// A tick reports every peak that its steps find, with the step within the
// tick and the scaled values, and leaves the same model as the documented
// steps taken one by one; so does Step. A listener finds the model as it is
// right after the step of the peak.
struct RunCase {
  const char* Name;
  OscillatorParams Params;
  int Ticks;
  friend std::ostream& operator<<(std::ostream& out, const RunCase& c) { return out << c.Name; }
};

class TickReportsPeaksTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(TickReportsPeaksTest, SameAsTheDocumentedSteps) {
  TOscillatorModel ticked = MakeModel(GetParam().Params);
  TOscillatorModel silent = ticked;
  TOscillatorModel stepped = ticked;
  TOscillatorModel reference = ticked;
  RecordingListener listener;
  listener.Model = &ticked;
  std::vector<RecordedPeak> expected;
  std::vector<int> expectedInTick;
  std::vector<TOscillatorModel> expectedModels;
  long long run = 0;
  for (int tick = 1; tick <= GetParam().Ticks; ++tick) {
    const TTickResult result = ticked.Tick(&listener);
    ASSERT_FALSE(result.Failed());
    ASSERT_EQ(result.StepsDone, 750);
    listener.StepsBefore += result.StepsDone;
    ASSERT_FALSE(silent.Tick(nullptr).Failed());
    for (int step = 1; step <= 750; ++step) {
      ++run;
      const bool peak = stepped.Step();
      ASSERT_EQ(DocumentedStep(reference), peak) << "step " << run;
      if (peak) {
        expected.push_back({run, reference.FXPrev1, reference.FX});
        expectedInTick.push_back(step);
        expectedModels.push_back(reference);
      }
    }
  }
  EXPECT_EQ(listener.StepsInTick, expectedInTick);
  ASSERT_EQ(listener.Peaks.size(), expected.size());
  ASSERT_EQ(listener.ModelAtPeak.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("peak at step " + std::to_string(expected[i].Step));
    EXPECT_EQ(listener.Peaks[i].Step, expected[i].Step);
    EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[i].XPrev1, expected[i].XPrev1);
    EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[i].X, expected[i].X);
    ExpectSameModel(listener.ModelAtPeak[i], expectedModels[i]);
  }
  ExpectSameModel(ticked, reference);
  ExpectSameModel(silent, reference);
  ExpectSameModel(stepped, reference);
}

INSTANTIATE_TEST_SUITE_P(Runs, TickReportsPeaksTest,
                         ::testing::Values(RunCase{"Defaults", {}, 40},
                                           RunCase{"DryFrictionCreep", {.FFrictionCoeff = 0.5}, 30},
                                           RunCase{"DampedAndDriven",
                                                   {.FViscousCoeff = 0.5,
                                                    .FFrictionCoeff = 0.1,
                                                    .FForceAmplitude = 3.0,
                                                    .FForceFrequency = 4.0},
                                                   40},
                                           RunCase{"NegativeStart",
                                                   {.FViscousCoeff = 0.2, .FX0 = -3.0, .FV0 = 1.0},
                                                   40}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Once the spring can no longer beat the dry friction, v changes sign almost
// every step, x has a small maximum every few steps, and each one scales x:
// many peaks per tick, ever smaller, and x creeps toward 0.
TEST(DryFrictionTest, PositionCreepsTowardZeroThroughManyPeaks) {
  TOscillatorModel model = MakeModel({.FFrictionCoeff = 0.5});
  // The block swings for 37 ticks and then comes to crawl on the positive side.
  for (int tick = 1; tick <= 38; ++tick) ASSERT_FALSE(model.Tick(nullptr).Failed());
  const Extended crawlStart = model.FX;
  ASSERT_GT(crawlStart, 0.0L);
  Extended previousLargest = crawlStart;
  for (int tick = 39; tick <= 80; ++tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    RecordingListener listener;
    const Extended xBefore = model.FX;
    ASSERT_FALSE(model.Tick(&listener).Failed());
    EXPECT_GE(listener.Peaks.size(), 20u);
    Extended largest = 0;
    for (const RecordedPeak& peak : listener.Peaks) {
      EXPECT_GT(peak.XPrev1, 0.0L);
      if (peak.XPrev1 > largest) largest = peak.XPrev1;
    }
    EXPECT_LT(largest, previousLargest);
    EXPECT_LT(model.FX, xBefore);
    EXPECT_GT(model.FX, 0.0L);
    previousLargest = largest;
  }
  EXPECT_LT(model.FX, 0.3L * crawlStart);
}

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
  EXPECT_EQ(model.FX, 0.0L);
  EXPECT_EQ(model.FV, 0.0L);
}

INSTANTIATE_TEST_SUITE_P(
    Damping, RestingBlockTest,
    ::testing::Values(RunCase{"Undamped", {.FX0 = 0.0}, 20},
                      RunCase{"ViscousAndFriction",
                              {.FViscousCoeff = 0.5, .FFrictionCoeff = 0.3, .FX0 = 0.0},
                              20},
                      RunCase{"DriveWithZeroAmplitude", {.FX0 = 0.0, .FForceFrequency = 5.0}, 20}),
    [](const auto& info) { return std::string(info.param.Name); });

// A tick of 0 or fewer steps does nothing.
TEST(TickTest, NoStepsWhenTheCountIsNotPositive) {
  for (const int count : {0, -5}) {
    TOscillatorModel model = MakeModel();
    model.FStepsPerTick = count;
    const TOscillatorModel before = model;
    const TTickResult result = model.Tick(nullptr);
    EXPECT_EQ(result.StepsDone, 0);
    EXPECT_FALSE(result.Failed());
    ExpectSameModel(model, before);
  }
}

}  // namespace
