// SPDX-License-Identifier: GPL-3.0-or-later
// How an arithmetic fault ends a tick at the step where it occurs.
#include "TArithmeticError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "CheckedArithmetic.h"
#include "OscillatorTestSupport.h"
#include "TOscillatorModel.h"

namespace {

// A fault ends the tick at the failing step: the steps before it stay, and in
// that step every field stored before the faulting operation keeps its new
// value, exactly as the documented steps taken one by one leave them. The
// peaks before the fault are reported. Each case runs with and without a
// listener, since a listener makes the tick bring the model up to date at
// every peak.
struct TickFaultCase {
  const char* Name;
  OscillatorParams Params;
  int TicksBefore;                                // healthy ticks before the one that fails
  std::function<void(TOscillatorModel&)> Change;  // then this, if set
  TArithmeticFault Fault;
  int StepsDone;
  friend std::ostream& operator<<(std::ostream& out, const TickFaultCase& c) {
    return out << c.Name;
  }
};

class TickFaultTest : public ::testing::TestWithParam<TickFaultCase> {};

TEST_P(TickFaultTest, EndsTheTickWhereItOccurred) {
  const TickFaultCase& c = GetParam();
  TOscillatorModel model = MakeModel(c.Params);
  // Leftovers of an earlier run, to see what the failing step touches.
  model.FXPrev1 = EXTENDED_LITERAL(1.25);
  model.FXPrev2 = -EXTENDED_LITERAL(3.0);
  model.FDX = EXTENDED_LITERAL(0.125);
  model.FDV = -EXTENDED_LITERAL(0.5);
  for (int tick = 1; tick <= c.TicksBefore; ++tick) ASSERT_FALSE(model.Tick(nullptr).Failed());
  if (c.Change) c.Change(model);

  TOscillatorModel reference = model;
  std::vector<int> expectedPeaks;
  int done = 0;
  try {
    while (done < reference.FStepsPerTick) {
      if (DocumentedStep(reference)) expectedPeaks.push_back(done + 1);
      ++done;
    }
    FAIL() << "the documented steps do not fault";
  } catch (const TArithmeticError& error) {
    EXPECT_EQ(error.Fault(), c.Fault);
  }
  EXPECT_EQ(done, c.StepsDone);

  for (const bool withListener : {true, false}) {
    SCOPED_TRACE(withListener ? "with a listener" : "without a listener");
    TOscillatorModel ticked = model;
    RecordingListener listener;
    const TTickResult result = ticked.Tick(withListener ? &listener : nullptr);
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(*result.Fault, c.Fault);
    EXPECT_EQ(result.StepsDone, done);
    if (withListener) {
      EXPECT_EQ(listener.StepsInTick, expectedPeaks);
    }
    ExpectSameModel(ticked, reference);
  }
}

const auto SetMass = [](Extended m) { return [m](TOscillatorModel& model) { model.FMass = m; }; };

INSTANTIATE_TEST_SUITE_P(
    Runs, TickFaultTest,
    ::testing::Values(
        TickFaultCase{"ZeroMass", {.FMass = 0.0}, 0, {}, TArithmeticFault::DivisionByZero, 0},
        TickFaultCase{"ZeroMassMoving",
                      {.FMass = 0.0, .FViscousCoeff = 0.5, .FX0 = 0.0, .FV0 = 1.0},
                      0,
                      {},
                      TArithmeticFault::DivisionByZero,
                      0},
        TickFaultCase{"ZeroMassNoForce",
                      {.FMass = 0.0, .FSpringCoeff = 0.0, .FX0 = 0.0},
                      0,
                      {},
                      TArithmeticFault::Invalid,
                      0},
        TickFaultCase{"MassSetToZeroBetweenTicks",
                      {},
                      2,
                      SetMass(EXTENDED_LITERAL(0.0)),
                      TArithmeticFault::DivisionByZero,
                      0},
        TickFaultCase{"DivergingLightBlock",
                      {.FMass = 1e-6, .FSpringCoeff = 100.0, .FViscousCoeff = 100.0},
                      0,
                      {},
                      TArithmeticFault::Overflow,
                      413},
        TickFaultCase{"DivergingTinyMass",
                      {.FMass = 1e-300, .FSpringCoeff = 100.0, .FViscousCoeff = 100.0},
                      0,
                      {},
                      TArithmeticFault::Overflow,
                      6},
        // Only the peak product of the tick's last step is out of range.
        TickFaultCase{"PeakProductOverflowOnTheLastStep",
                      {.FMass = 1e-6, .FSpringCoeff = 100.0, .FViscousCoeff = 100.0},
                      0,
                      [](TOscillatorModel& m) { m.FStepsPerTick = 414; },
                      TArithmeticFault::Overflow,
                      413},
        // m*2 overflows; its quotients would be finite.
        TickFaultCase{"HugeMass",
                      {},
                      1,
                      SetMass(std::numeric_limits<Extended>::max()),
                      TArithmeticFault::Overflow,
                      0},
        TickFaultCase{"InfiniteViscosity",
                      {},
                      0,
                      [](TOscillatorModel& m) {
                        m.FViscousCoeff = std::numeric_limits<Extended>::infinity();
                      },
                      TArithmeticFault::Invalid,
                      0},
        // The friction term, and with it the NaN, comes in once v is not 0.
        TickFaultCase{
            "NaNGravityWithFriction",
            {.FFrictionCoeff = 0.5},
            0,
            [](TOscillatorModel& m) { m.FGravity = std::numeric_limits<Extended>::quiet_NaN(); },
            TArithmeticFault::Invalid,
            1}),
    [](const auto& info) { return std::string(info.param.Name); });

// The case above where only the peak product tells of the fault: when the
// tick ends, t, x and v are all still finite.
TEST(TickFaultTest, PeakProductOverflowLeavesTheStateFinite) {
  TOscillatorModel model =
      MakeModel({.FMass = 1e-6, .FSpringCoeff = 100.0, .FViscousCoeff = 100.0});
  for (int step = 1; step <= 413; ++step) DocumentedStep(model);
  EXPECT_THROW(DocumentedStep(model), TArithmeticError);
  EXPECT_TRUE(IsFinite(model.FTime));
  EXPECT_TRUE(IsFinite(model.FX));
  EXPECT_TRUE(IsFinite(model.FV));
}

// With m = 0 the first step fails in the position increment: the earlier
// positions are shifted, but t, x, v and both increments are untouched.
TEST(TickFaultTest, ZeroMassFailsBeforeAnyIncrementIsStored) {
  TOscillatorModel model = MakeModel({.FMass = 0.0});
  model.FXPrev1 = EXTENDED_LITERAL(1.25);
  model.FDX = EXTENDED_LITERAL(0.125);
  model.FDV = -EXTENDED_LITERAL(0.5);
  const TTickResult result = model.Tick(nullptr);
  ASSERT_TRUE(result.Failed());
  EXPECT_EQ(*result.Fault, TArithmeticFault::DivisionByZero);
  EXPECT_EQ(result.StepsDone, 0);
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev1, EXTENDED_LITERAL(2.0));
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev2, EXTENDED_LITERAL(1.25));
  EXPECT_PRED_FORMAT2(SameBits, model.FTime, EXTENDED_LITERAL(0.0));
  EXPECT_PRED_FORMAT2(SameBits, model.FX, EXTENDED_LITERAL(2.0));
  EXPECT_PRED_FORMAT2(SameBits, model.FV, EXTENDED_LITERAL(0.0));
  EXPECT_PRED_FORMAT2(SameBits, model.FDX, EXTENDED_LITERAL(0.125));
  EXPECT_PRED_FORMAT2(SameBits, model.FDV, -EXTENDED_LITERAL(0.5));
}

// In a diverging run the first result out of range is the peak test's
// product x*FXPrev1*FXPrev2 (about x cubed), after the step has already
// advanced t, x and v. So t has advanced by StepsDone + 1 steps, and x is the
// unscaled sum.
TEST(TickFaultTest, DivergingRunFailsInThePeakTestAfterTheUpdates) {
  TOscillatorModel model =
      MakeModel({.FMass = 1e-6, .FSpringCoeff = 100.0, .FViscousCoeff = 100.0});
  TOscillatorModel before = model;
  for (int step = 1; step <= 413; ++step) before.Step();
  const TTickResult result = model.Tick(nullptr);
  ASSERT_TRUE(result.Failed());
  EXPECT_EQ(*result.Fault, TArithmeticFault::Overflow);
  ASSERT_EQ(result.StepsDone, 413);

  Extended t = 0;
  for (int step = 1; step <= 414; ++step) t += model.FTimeStep;
  EXPECT_PRED_FORMAT2(SameBits, model.FTime, t);
  EXPECT_PRED_FORMAT2(SameBits, model.FX, before.FX + model.FDX);
  EXPECT_PRED_FORMAT2(SameBits, model.FV, before.FV + model.FDV);
}

}  // namespace
