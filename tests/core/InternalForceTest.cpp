// SPDX-License-Identifier: GPL-3.0-or-later
// The force law: the friction term and a velocity of zero.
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

}  // namespace
