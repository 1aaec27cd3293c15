// SPDX-License-Identifier: GPL-3.0-or-later
// The model's constants, step settings, force law, step operations and reset.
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

// dt, the extended real nearest to 0.0001.
constexpr Extended DefaultTimeStep = 0xd.1b71758e219652cp-17L;

std::string To15Digits(Extended value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
  return buffer;
}

TEST(StepSettingsTest, SeventyFiveMillisecondsGive750StepsOfTheNearestTo0_0001) {
  TOscillatorModel model;
  model.SetStepSettings(75);
  EXPECT_EQ(model.FStepsPerTick, 750);
  EXPECT_PRED_FORMAT2(SameBits, model.FTimeStep, DefaultTimeStep);
  EXPECT_PRED_FORMAT2(SameBits, model.FTimeStep, 0.0001L);
}

TEST(StepSettingsTest, TheTickIntervalIs75Milliseconds) {
  EXPECT_EQ(kTickIntervalMs, 75u);
  EXPECT_EQ(MakeModel().FStepsPerTick, 750);
}

// Every interval from 1 ms to the largest whose step count fits a 32-bit
// signed integer is taken; anything else is refused and changes nothing.
TEST(StepSettingsTest, RefusesIntervalsTheCountCannotHold) {
  const Extended largestCount =
      std::nearbyint(static_cast<Extended>(TOscillatorModel::MaxIntervalMs) / 0.1L);
  const Extended tooLargeCount =
      std::nearbyint(static_cast<Extended>(TOscillatorModel::MaxIntervalMs + 1) / 0.1L);
  ASSERT_LE(largestCount, std::numeric_limits<std::int32_t>::max());
  ASSERT_GT(tooLargeCount, std::numeric_limits<std::int32_t>::max());

  const struct {
    std::uint32_t IntervalMs;
    std::int32_t Steps;  // 0: refused
  } cases[] = {
      {0, 0},
      {1, 10},
      {75, 750},
      {TOscillatorModel::MaxIntervalMs, 2147483640},
      {TOscillatorModel::MaxIntervalMs + 1, 0},
      {std::uint32_t{1} << 31, 0},
      {std::numeric_limits<std::uint32_t>::max(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.IntervalMs) + " ms");
    TOscillatorModel model = MakeModel();
    const TOscillatorModel before = model;
    if (c.Steps == 0) {
      EXPECT_THROW(model.SetStepSettings(c.IntervalMs), std::out_of_range);
      ExpectSameModel(model, before);
    } else {
      model.SetStepSettings(c.IntervalMs);
      EXPECT_EQ(model.FStepsPerTick, c.Steps);
      EXPECT_GT(model.FTimeStep, 0.0L);
    }
  }
}

// The set-up writes the constants, the step settings and every parameter,
// clears both earlier positions and leaves the motion's state alone; the
// started model is that set-up followed by the reset.
TEST(ConfigureModelTest, SetsEveryParameterAndLeavesTheState) {
  const OscillatorParams p{.FMass = 0.25,
                           .FSpringCoeff = 3.0,
                           .FViscousCoeff = 0.5,
                           .FFrictionCoeff = 0.1,
                           .FX0 = -1.5,
                           .FV0 = 0.75,
                           .FForceAmplitude = 2.0,
                           .FForceFrequency = 4.5};
  TOscillatorModel model;
  model.FTime = 1.0L;
  model.FX = 0.5L;
  model.FV = -2.0L;
  model.FDX = 0.125L;
  model.FDV = 0.0625L;
  model.FXPrev1 = 7.0L;
  model.FXPrev2 = -7.0L;
  model.FForcePhase = 0.5L;
  TOscillatorModel expected = model;
  expected.SetConstants();
  expected.SetStepSettings(75);
  expected.FMass = static_cast<Extended>(0.25);
  expected.FSpringCoeff = static_cast<Extended>(3.0);
  expected.FViscousCoeff = static_cast<Extended>(0.5);
  expected.FFrictionCoeff = static_cast<Extended>(0.1);
  expected.FX0 = static_cast<Extended>(-1.5);
  expected.FV0 = static_cast<Extended>(0.75);
  expected.FForceAmplitude = static_cast<Extended>(2.0);
  expected.FForceFrequency = static_cast<Extended>(4.5);
  expected.FXPrev1 = 0;
  expected.FXPrev2 = 0;

  ConfigureModel(model, p);
  ExpectSameModel(model, expected);

  TOscillatorModel started = expected;  // a new model starts with no increments
  started.FDX = 0;
  started.FDV = 0;
  started.ResetState();
  ExpectSameModel(StartedModel(p), started);
}

TEST(StepSettingsTest, ConstantsAreTheNearestExtendedReals) {
  TOscillatorModel model;
  model.SetConstants();
  EXPECT_PRED_FORMAT2(SameBits, model.FGravity, 9.81L);
  EXPECT_PRED_FORMAT2(SameBits, model.FRestLength, 7.0L);
  EXPECT_PRED_FORMAT2(SameBits, TOscillatorModel::PeakFactor, 0.9993L);
}

// InternalForce at x = 2, v = 0 is the bare spring force whatever f and u are.
struct SpringOnlyCase {
  const char* Name;
  double F;
  double U;
  friend std::ostream& operator<<(std::ostream& out, const SpringOnlyCase& c) {
    return out << c.Name;
  }
};

class InternalForceAtRestTest : public ::testing::TestWithParam<SpringOnlyCase> {};

TEST_P(InternalForceAtRestTest, IsMinus20Exactly) {
  TOscillatorModel model =
      MakeModel({.FViscousCoeff = GetParam().F, .FFrictionCoeff = GetParam().U});
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(2.0L, 0.0L), -20.0L);
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(2.0L, -0.0L), -20.0L);
}

INSTANTIATE_TEST_SUITE_P(FrictionAndViscosity, InternalForceAtRestTest,
                         ::testing::Values(SpringOnlyCase{"NoDamping", 0.0, 0.0},
                                           SpringOnlyCase{"Default", 0.5, 0.1},
                                           SpringOnlyCase{"Strong", 100.0, 2.0},
                                           SpringOnlyCase{"ViscousOnly", 7.0, 0.0},
                                           SpringOnlyCase{"FrictionOnly", 0.0, 0.9}),
                         [](const auto& info) { return std::string(info.param.Name); });

// m 0.5, k 10, u the double nearest to 0.1: the friction term (u*m)*g is
// 0.4905 and opposes the velocity.
struct FrictionCase {
  const char* Name;
  double F;
  Extended X;
  Extended V;
  const char* Expected;  // to 15 significant digits
  friend std::ostream& operator<<(std::ostream& out, const FrictionCase& c) {
    return out << c.Name;
  }
};

class InternalForceFrictionTest : public ::testing::TestWithParam<FrictionCase> {};

TEST_P(InternalForceFrictionTest, MatchesTo15Digits) {
  const FrictionCase& c = GetParam();
  TOscillatorModel model = MakeModel({.FViscousCoeff = c.F, .FFrictionCoeff = 0.1});
  EXPECT_EQ(To15Digits(model.InternalForce(c.X, c.V)), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InternalForceFrictionTest,
    ::testing::Values(FrictionCase{"FrictionTermAgainstPositiveV", 0.0, 0.0L, 1.0L, "-0.4905"},
                      FrictionCase{"FrictionTermAgainstNegativeV", 0.0, 0.0L, -1.0L, "0.4905"},
                      FrictionCase{"MovingAwayFromWall", 0.5, 2.0L, 1.0L, "-20.9905"},
                      FrictionCase{"MovingTowardWall", 0.5, 2.0L, -1.0L, "-19.0095"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The friction term is (u*m)*g: with m 0.3 and u 0.05 the other grouping,
// u*(m*g), would round one unit higher in the last place.
TEST(InternalForceTest, FrictionTermMultipliesUByMFirst) {
  TOscillatorModel model = MakeModel({.FMass = 0.3, .FFrictionCoeff = 0.05});
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(0.0L, 1.0L), -0x9.6ae7d566cf41feap-6L);
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(0.0L, -1.0L), 0x9.6ae7d566cf41feap-6L);
}

// Friction depends on the sign of v only; a zero velocity of either sign adds
// none, the smallest velocity of either sign adds all of it.
TEST(InternalForceTest, ZeroVelocityOfEitherSignAddsNoFriction) {
  TOscillatorModel model = MakeModel({.FViscousCoeff = 0.7, .FFrictionCoeff = 0.3});
  const Extended friction = (model.FFrictionCoeff * model.FMass) * model.FGravity;
  const Extended tiny = std::numeric_limits<Extended>::denorm_min();
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(0.5L, 0.0L), -5.0L);
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(0.5L, -0.0L), -5.0L);
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(0.5L, tiny), -5.0L - friction);
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(0.5L, -tiny), -5.0L + friction);
}

TEST(InternalForceTest, BlockAtRestAwayFromZeroGetsTheFullSpringForceDespiteFriction) {
  TOscillatorModel model = MakeModel({.FFrictionCoeff = 5.0});
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(-0.5L, 0.0L), 5.0L);
}

TEST(DrivingForceTest, ZeroAmplitudeGivesZeroForEveryTimeAndFrequency) {
  TOscillatorModel model = MakeModel();
  for (const Extended t : {0.0L, 0.075L, 1.4051L, 1000.0L}) {
    for (const Extended w : {0.0L, 1.0L, 4.0L, 31415.9L, -2.0L}) {
      EXPECT_EQ(model.DrivingForce(0.0L, w, t, 0.0L), 0.0L) << "t " << Describe(t) << ", w " << w;
    }
  }
}

TEST(DrivingForceTest, ZeroFrequencyGivesTheAmplitudeForEveryTime) {
  TOscillatorModel model = MakeModel();
  for (const Extended t : {0.0L, 0.075L, 1.4051L, 1000.0L}) {
    EXPECT_PRED_FORMAT2(SameBits, model.DrivingForce(3.5L, 0.0L, t, 0.0L), 3.5L);
    EXPECT_PRED_FORMAT2(SameBits, model.DrivingForce(-3.5L, 0.0L, t, 0.0L), -3.5L);
  }
}

// Called with the time at the start of a step, it is the force at its end:
// right after a reset that is F*cos(w*dt), not F.
TEST(DrivingForceTest, AfterResetIsTheForceOneStepLater) {
  TOscillatorModel model = MakeModel({.FForceAmplitude = 3.0, .FForceFrequency = 4.0});
  model.FTime = 5.0L;
  model.FForcePhase = 1.0L;
  model.ResetState();
  const Extended force = model.DrivingForce(model.FForceAmplitude, model.FForceFrequency,
                                            model.FTime, model.FForcePhase);
  EXPECT_PRED_FORMAT2(SameBits, force, std::cos(4.0L * DefaultTimeStep) * 3.0L);
  EXPECT_NE(force, 3.0L);
}

TEST(DrivingForceTest, FormsTheAngleAsTimePlusStepTimesFrequencyPlusPhase) {
  TOscillatorModel model = MakeModel();
  const Extended t = 0.3L;
  const Extended w = 7.0L;
  const Extended phase = 0.25L;
  EXPECT_PRED_FORMAT2(SameBits, model.DrivingForce(2.0L, w, t, phase),
                      std::cos((t + DefaultTimeStep) * w + phase) * 2.0L);
}

// With m 0.5 the first step of the worked example: each product rounded.
TEST(StepOperationsTest, IncrementsOfTheFirstDefaultStep) {
  TOscillatorModel model = MakeModel();
  const Extended dt = model.FTimeStep;
  const Extended dx = model.PositionStep(0.0L, dt, -20.0L);
  const Extended dv = model.VelocityStep(dt, -20.0L);
  EXPECT_PRED_FORMAT2(SameBits, dx, (-20.0L * dt) * dt);
  EXPECT_PRED_FORMAT2(SameBits, dv, -40.0L * dt);
  EXPECT_PRED_FORMAT2(SameBits, dx, -0xd.6bf94d5e57a42bdp-26L);  // -2.00000000000000000010e-7
  EXPECT_PRED_FORMAT2(SameBits, dv, -0x8.3126e978d4fdf3cp-11L);  // -4.00000000000000000026e-3
}

// dx = ((force / (m*2))*dt + v)*dt, one rounding per operation, in that order.
TEST(StepOperationsTest, PositionStepRoundsInTheDocumentedOrder) {
  TOscillatorModel model = MakeModel({.FMass = 0.3});
  const Extended m = model.FMass;
  const Extended dt = model.FTimeStep;
  const Extended v = 1.1L;
  const Extended force = -7.0L;
  EXPECT_PRED_FORMAT2(SameBits, model.PositionStep(v, dt, force),
                      ((force / (m * 2.0L)) * dt + v) * dt);
  EXPECT_PRED_FORMAT2(SameBits, model.VelocityStep(dt, force), (force / m) * dt);
}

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
