// Arithmetic faults: the checked operations, their messages, and how a fault
// ends a tick at the step where it occurs.
#include "TArithmeticError.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "CheckedArithmetic.h"
#include "OscillatorTestSupport.h"
#include "TOscillatorModel.h"

namespace {

constexpr Extended Max = std::numeric_limits<Extended>::max();
constexpr Extended Min = std::numeric_limits<Extended>::min();
constexpr Extended Tiny = std::numeric_limits<Extended>::denorm_min();

TEST(ArithmeticErrorTest, MessagesNameTheFault) {
  EXPECT_STREQ(TArithmeticError(TArithmeticFault::Invalid).what(),
               "Invalid floating point operation");
  EXPECT_STREQ(TArithmeticError(TArithmeticFault::DivisionByZero).what(),
               "Floating point division by zero");
  EXPECT_STREQ(TArithmeticError(TArithmeticFault::Overflow).what(), "Floating point overflow");
  EXPECT_EQ(TArithmeticError(TArithmeticFault::Overflow).Fault(), TArithmeticFault::Overflow);
}

struct FaultCase {
  const char* Name;
  std::function<Extended()> Operation;
  TArithmeticFault Fault;
  friend std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.Name; }
};

class CheckedFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckedFaultTest, RaisesTheFault) {
  try {
    const Extended result = GetParam().Operation();
    ADD_FAILURE() << "no fault; result " << Describe(result);
  } catch (const TArithmeticError& error) {
    EXPECT_EQ(error.Fault(), GetParam().Fault);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CheckedFaultTest,
    ::testing::Values(
        FaultCase{"DivideByZero", [] { return checked::Div(1.0L, 0.0L); },
                  TArithmeticFault::DivisionByZero},
        FaultCase{"DivideByMinusZero", [] { return checked::Div(-20.0L, -0.0L); },
                  TArithmeticFault::DivisionByZero},
        FaultCase{"ZeroByZero", [] { return checked::Div(0.0L, 0.0L); }, TArithmeticFault::Invalid},
        FaultCase{"QuotientTooLarge", [] { return checked::Div(Max, 0.5L); },
                  TArithmeticFault::Overflow},
        FaultCase{"DivideByDenormal", [] { return checked::Div(1.0L, Tiny); },
                  TArithmeticFault::Overflow},
        FaultCase{"ProductTooLarge", [] { return checked::Mul(Max, -2.0L); },
                  TArithmeticFault::Overflow},
        FaultCase{"SumTooLarge", [] { return checked::Add(Max, Max); }, TArithmeticFault::Overflow},
        FaultCase{"DifferenceTooLarge", [] { return checked::Sub(-Max, Max); },
                  TArithmeticFault::Overflow},
        FaultCase{"SquareRootOfNegative", [] { return checked::Sqrt(-1.0L); },
                  TArithmeticFault::Invalid}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CheckedArithmeticTest, UnderflowAndDenormalsPassSilently) {
  EXPECT_EQ(checked::Mul(Min, Min), 0.0L);
  EXPECT_EQ(checked::Div(Tiny, 2.0L), 0.0L);
  EXPECT_EQ(checked::Mul(Min, 0.5L), Min / 2);
  EXPECT_EQ(checked::Sub(Min, Min * 0.75L), Min / 4);
  EXPECT_EQ(checked::Add(Tiny, Tiny), 2 * Tiny);
}

// A fault ends the tick at the failing step: the steps before it stay, and in
// that step every field stored before the faulting operation keeps its new
// value. The same steps taken one by one, up to and including the failing
// one, leave exactly the same model.
struct TickFaultCase {
  const char* Name;
  OscillatorParams Params;
  TArithmeticFault Fault;
  int StepsDone;
  friend std::ostream& operator<<(std::ostream& out, const TickFaultCase& c) {
    return out << c.Name;
  }
};

class TickFaultTest : public ::testing::TestWithParam<TickFaultCase> {
 protected:
  void SetUp() override {
    Model = MakeModel(GetParam().Params);
    // Leftovers of an earlier run, to see what the failing step touches.
    Model.FXPrev1 = 1.25L;
    Model.FXPrev2 = -3.0L;
    Model.FDX = 0.125L;
    Model.FDV = -0.5L;
  }

  TOscillatorModel Model;
};

TEST_P(TickFaultTest, EndsTheTickWhereItOccurred) {
  TOscillatorModel stepped = Model;
  std::vector<int> expectedPeaks;
  for (int step = 1; step <= GetParam().StepsDone; ++step) {
    if (stepped.Step()) expectedPeaks.push_back(step);
  }
  const TOscillatorModel beforeFault = stepped;
  try {
    stepped.Step();
    FAIL() << "the step after " << GetParam().StepsDone << " does not fault";
  } catch (const TArithmeticError& error) {
    EXPECT_EQ(error.Fault(), GetParam().Fault);
  }

  RecordingListener listener;
  const TTickResult result = Model.Tick(&listener);
  ASSERT_TRUE(result.Failed());
  EXPECT_EQ(*result.Fault, GetParam().Fault);
  EXPECT_EQ(result.StepsDone, GetParam().StepsDone);
  EXPECT_EQ(listener.StepsInTick, expectedPeaks);
  ExpectSameModel(Model, stepped);
  // The failing step had shifted the earlier positions.
  EXPECT_PRED_FORMAT2(SameBits, Model.FXPrev1, beforeFault.FX);
  EXPECT_PRED_FORMAT2(SameBits, Model.FXPrev2, beforeFault.FXPrev1);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TickFaultTest,
    ::testing::Values(TickFaultCase{"ZeroMass", {.m = 0.0}, TArithmeticFault::DivisionByZero, 0},
                      TickFaultCase{"ZeroMassMoving",
                                    {.m = 0.0, .f = 0.5, .x0 = 0.0, .v0 = 1.0},
                                    TArithmeticFault::DivisionByZero,
                                    0},
                      TickFaultCase{"ZeroMassNoForce",
                                    {.m = 0.0, .k = 0.0, .x0 = 0.0},
                                    TArithmeticFault::Invalid,
                                    0},
                      TickFaultCase{"DivergingLightBlock",
                                    {.m = 1e-6, .k = 100.0, .f = 100.0},
                                    TArithmeticFault::Overflow,
                                    413},
                      TickFaultCase{"DivergingTinyMass",
                                    {.m = 1e-300, .k = 100.0, .f = 100.0},
                                    TArithmeticFault::Overflow,
                                    6}),
    [](const auto& info) { return std::string(info.param.Name); });

// With m = 0 the first step fails in the position increment: the earlier
// positions are shifted, but t, x, v and both increments are untouched.
TEST(TickFaultTest, ZeroMassFailsBeforeAnyIncrementIsStored) {
  TOscillatorModel model = MakeModel({.m = 0.0});
  model.FXPrev1 = 1.25L;
  model.FDX = 0.125L;
  model.FDV = -0.5L;
  const TTickResult result = model.Tick(nullptr);
  ASSERT_TRUE(result.Failed());
  EXPECT_EQ(*result.Fault, TArithmeticFault::DivisionByZero);
  EXPECT_EQ(result.StepsDone, 0);
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev1, 2.0L);
  EXPECT_PRED_FORMAT2(SameBits, model.FXPrev2, 1.25L);
  EXPECT_PRED_FORMAT2(SameBits, model.FTime, 0.0L);
  EXPECT_PRED_FORMAT2(SameBits, model.FX, 2.0L);
  EXPECT_PRED_FORMAT2(SameBits, model.FV, 0.0L);
  EXPECT_PRED_FORMAT2(SameBits, model.FDX, 0.125L);
  EXPECT_PRED_FORMAT2(SameBits, model.FDV, -0.5L);
}

// In a diverging run the first result out of range is the peak test's
// product x*FXPrev1*FXPrev2 (about x cubed), after the step has already
// advanced t, x and v. So t has advanced by StepsDone + 1 steps, and x is the
// unscaled sum.
TEST(TickFaultTest, DivergingRunFailsInThePeakTestAfterTheUpdates) {
  TOscillatorModel model = MakeModel({.m = 1e-6, .k = 100.0, .f = 100.0});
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
