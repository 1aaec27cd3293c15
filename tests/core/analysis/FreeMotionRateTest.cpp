// SPDX-License-Identifier: GPL-3.0-or-later
// The decay rate of the model's own free motion, against the model's steps.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "ModelMath.h"
#include "OscillatorTestSupport.h"
#include "TFreeMotionRate.h"

namespace {

constexpr Extended Pi = std::numbers::pi_v<Extended>;

struct SwingCase {
  const char* Name;
  OscillatorParams Params;  // undriven, from x0 = 1 at rest
  int Swings;               // swings to follow
};

void PrintTo(const SwingCase& c, std::ostream* os) { *os << c.Name; }

class FreeMotionRateTest : public ::testing::TestWithParam<SwingCase> {};

// The model's free swing, step by step, shrinks at Rate and by PeakFactor at
// each positive maximum: the peaks' decay is Rate plus -ln(PeakFactor) a
// swing, never less than Rate, and the peaks follow each other at
// 2*pi/Frequency. Rate is about f/2m - k*dt/(4m): for a stiff spring and
// light damping the steps' gain wins and the swing grows.
TEST_P(FreeMotionRateTest, PeaksOfTheModelsFreeSwing) {
  const SwingCase& c = GetParam();
  TOscillatorModel model = MakeModel(c.Params);
  const TFreeMotionRate free = FreeMotionRateOf(c.Params, model.FTimeStep);
  ASSERT_GT(free.Frequency, 0);
  const Extended m = c.Params.FMass;
  const Extended approx =
      c.Params.FViscousCoeff / (2 * m) - c.Params.FSpringCoeff * model.FTimeStep / (4 * m);
  EXPECT_NEAR(static_cast<double>(free.Rate), static_cast<double>(approx),
              1e-3 * static_cast<double>(Abs(approx)) + 1e-12);
  EXPECT_DOUBLE_EQ(static_cast<double>(free.ViscousRate),
                   static_cast<double>(c.Params.FViscousCoeff / (2 * m)));

  RecordingListener peaks;
  while (static_cast<int>(peaks.Peaks.size()) <= c.Swings) {
    peaks.StepsBefore = model.FStepCount;
    ASSERT_FALSE(model.Tick(&peaks).Failed());
  }
  const RecordedPeak& first = peaks.Peaks.front();
  const RecordedPeak& last = peaks.Peaks[static_cast<std::size_t>(c.Swings)];
  const Extended span = static_cast<Extended>(last.Step - first.Step) * model.FTimeStep;
  const Extended measured = modelmath::Log(first.XPrev1 / last.XPrev1) / span;
  const Extended swing = 2 * Pi / free.Frequency;
  const Extended expected = free.Rate - modelmath::Log(TOscillatorModel::PeakFactor) / swing;
  EXPECT_NEAR(static_cast<double>(measured), static_cast<double>(expected),
              1e-3 * static_cast<double>(Abs(free.Rate) + Abs(expected)));
  EXPECT_GT(measured, free.Rate);
  EXPECT_NEAR(static_cast<double>(span / c.Swings / swing), 1.0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Oscillators, FreeMotionRateTest,
    ::testing::Values(
        SwingCase{"LightDamping", {.FMass = 1.0, .FViscousCoeff = 0.002, .FX0 = 1.0}, 20},
        SwingCase{
            "Lesson", {.FMass = 0.5, .FSpringCoeff = 8.0, .FViscousCoeff = 0.1, .FX0 = 1.0}, 20},
        SwingCase{"StiffSpringDampingWins",
                  {.FMass = 1.0, .FSpringCoeff = 400.0, .FViscousCoeff = 0.03, .FX0 = 1.0},
                  100},
        SwingCase{"StiffSpringStepsWin",
                  {.FMass = 1.0, .FSpringCoeff = 400.0, .FViscousCoeff = 0.01, .FX0 = 1.0},
                  100},
        SwingCase{"Undamped", {.FX0 = 1.0}, 50}),
    [](const ::testing::TestParamInfo<SwingCase>& info) { return info.param.Name; });

// Without a swing the slower mode sets the rate: overdamped, the position
// creeps back at it; without a spring, the velocity dies away at it while
// the shift of the position stays.
TEST(FreeMotionRateTest, WithoutASwingTheSlowerModeSetsTheRate) {
  const struct {
    const char* Name;
    OscillatorParams Params;
    bool Velocity;      // follow v rather than x
    Extended From, To;  // s
  } cases[] = {
      {"Overdamped",
       {.FViscousCoeff = 20.0, .FX0 = 1.0},
       false,
       EXTENDED_LITERAL(2.0),
       EXTENDED_LITERAL(6.0)},
      {"NoSpring",
       {.FSpringCoeff = 0.0, .FViscousCoeff = 1.0, .FX0 = 1.0, .FV0 = 1.0},
       true,
       EXTENDED_LITERAL(0.5),
       EXTENDED_LITERAL(2.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TOscillatorModel model = MakeModel(c.Params);
    const TFreeMotionRate free = FreeMotionRateOf(c.Params, model.FTimeStep);
    EXPECT_EQ(free.Frequency, 0);
    EXPECT_NEAR(static_cast<double>(free.Rate / free.ViscousRate), 1.0, 1e-3);
    Extended early = 0;
    while (model.FTime < c.To) {
      ASSERT_FALSE(model.Run(1, nullptr).Failed());
      if (early == 0 && model.FTime >= c.From) early = c.Velocity ? model.FV : model.FX;
    }
    const Extended late = c.Velocity ? model.FV : model.FX;
    const Extended measured = modelmath::Log(early / late) / (c.To - c.From);
    EXPECT_NEAR(static_cast<double>(measured / free.Rate), 1.0, 1e-3);
  }
}

// A pushing spring, a negative viscous force or parameters that give no
// motion give no positive rate.
TEST(FreeMotionRateTest, NoDecayWhereTheMotionCannotDieAway) {
  const OscillatorParams cases[] = {{.FSpringCoeff = -1.0, .FViscousCoeff = 1.0},
                                    {.FViscousCoeff = -0.1},
                                    {.FSpringCoeff = 0.0},
                                    {.FMass = 0.0, .FViscousCoeff = 1.0},
                                    {.FViscousCoeff = NAN}};
  for (const OscillatorParams& p : cases) {
    EXPECT_LE(FreeMotionRateOf(p, DefaultTimeStep).Rate, 0)
        << p.FMass << " " << p.FSpringCoeff << " " << p.FViscousCoeff;
  }
}

}  // namespace
