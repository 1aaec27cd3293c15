// SPDX-License-Identifier: GPL-3.0-or-later
// The model's constants and step settings.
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

// These tests pin the step count and time step that SetStepSettings derives from a tick interval,
// and the values SetConstants and PeakFactor supply. The count is the interval in ms divided by
// 0.1 and rounded, so 75 ms gives 750 steps. Reals are compared bit for bit, since a last-bit
// difference in the time step would carry into every later sum.
TEST(StepSettingsTest, SeventyFiveMillisecondsGive750StepsOfTheNearestTo0_0001) {
  TOscillatorModel model;
  model.SetStepSettings(75);
  EXPECT_EQ(model.FStepsPerTick, 750);
  EXPECT_PRED_FORMAT2(SameBits, model.FTimeStep, DefaultTimeStep);
  EXPECT_PRED_FORMAT2(SameBits, model.FTimeStep, EXTENDED_LITERAL(0.0001));
}

TEST(StepSettingsTest, TheTickIntervalIs75Milliseconds) {
  EXPECT_EQ(kTickIntervalMs, 75u);
  EXPECT_EQ(MakeModel().FStepsPerTick, 750);
}

// Every interval from 1 ms to the largest whose step count fits a 32-bit
// signed integer is taken; anything else is refused and changes nothing.
TEST(StepSettingsTest, RefusesIntervalsTheCountCannotHold) {
  // The largest interval, 214748364 ms, gives 2147483640 steps, 7 below the 32-bit limit of
  // 2147483647; one ms more gives 2147483650, which no longer fits.
  const Extended largestCount =
      NearbyInt(static_cast<Extended>(TOscillatorModel::MaxIntervalMs) / EXTENDED_LITERAL(0.1));
  const Extended tooLargeCount =
      NearbyInt(static_cast<Extended>(TOscillatorModel::MaxIntervalMs + 1) / EXTENDED_LITERAL(0.1));
  ASSERT_LE(largestCount, std::numeric_limits<std::int32_t>::max());
  ASSERT_GT(tooLargeCount, std::numeric_limits<std::int32_t>::max());

  const struct {
    std::uint32_t IntervalMs;
    // A zero both marks refusal and selects the branch below, so no accepted interval may list it.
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
    // The copy is taken before the call, so a refusal that had already stored one of the settings
    // would show.
    const TOscillatorModel before = model;
    if (c.Steps == 0) {
      EXPECT_THROW(model.SetStepSettings(c.IntervalMs), std::out_of_range);
      ExpectSameModel(model, before);
    } else {
      model.SetStepSettings(c.IntervalMs);
      EXPECT_EQ(model.FStepsPerTick, c.Steps);
      EXPECT_GT(model.FTimeStep, EXTENDED_LITERAL(0.0));
    }
  }
}

// 9.81 and 0.9993 have no exact binary form, so a constant that went through a narrower type would
// fail here; 7.0 is exact.
TEST(StepSettingsTest, ConstantsAreTheNearestExtendedReals) {
  TOscillatorModel model;
  model.SetConstants();
  EXPECT_PRED_FORMAT2(SameBits, model.FGravity, EXTENDED_LITERAL(9.81));
  EXPECT_PRED_FORMAT2(SameBits, model.FRestLength, EXTENDED_LITERAL(7.0));
  EXPECT_PRED_FORMAT2(SameBits, TOscillatorModel::PeakFactor, EXTENDED_LITERAL(0.9993));
}

}  // namespace
