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
  const Extended dx = model.PositionStep(EXTENDED_LITERAL(0.0), dt, -EXTENDED_LITERAL(20.0));
  const Extended dv = model.VelocityStep(dt, -EXTENDED_LITERAL(20.0));
  EXPECT_PRED_FORMAT2(SameBits, dx, (-EXTENDED_LITERAL(20.0) * dt) * dt);
  EXPECT_PRED_FORMAT2(SameBits, dv, -EXTENDED_LITERAL(40.0) * dt);
  EXPECT_PRED_FORMAT2(SameBits, dx,
                      -EXTENDED_LITERAL(0xd.6bf94d5e57a42bdp-26));  // -2.00000000000000000010e-7
  EXPECT_PRED_FORMAT2(SameBits, dv,
                      -EXTENDED_LITERAL(0x8.3126e978d4fdf3cp-11));  // -4.00000000000000000026e-3
}

// dx = ((force / (m*2))*dt + v)*dt, one rounding per operation, in that order.
TEST(StepOperationsTest, PositionStepRoundsInTheDocumentedOrder) {
  TOscillatorModel model = MakeModel({.FMass = 0.3});
  const Extended m = model.FMass;
  const Extended dt = model.FTimeStep;
  const Extended v = EXTENDED_LITERAL(1.1);
  const Extended force = -EXTENDED_LITERAL(7.0);
  EXPECT_PRED_FORMAT2(SameBits, model.PositionStep(v, dt, force),
                      ((force / (m * EXTENDED_LITERAL(2.0))) * dt + v) * dt);
  EXPECT_PRED_FORMAT2(SameBits, model.VelocityStep(dt, force), (force / m) * dt);
}

}  // namespace
