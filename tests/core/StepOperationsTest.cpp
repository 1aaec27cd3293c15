// SPDX-License-Identifier: GPL-3.0-or-later
// The position and velocity increments of one step.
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

}  // namespace
