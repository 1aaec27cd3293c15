// SPDX-License-Identifier: GPL-3.0-or-later
// A tick of no steps.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FloatFormat.h"
#include "OscillatorTestSupport.h"
#include "TOscillatorModel.h"
#include "TickTestSupport.h"

namespace {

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
