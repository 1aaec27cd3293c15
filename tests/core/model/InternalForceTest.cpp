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
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(EXTENDED_LITERAL(0.0), EXTENDED_LITERAL(1.0)),
                      -EXTENDED_LITERAL(0x9.6ae7d566cf41feap-6));
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(EXTENDED_LITERAL(0.0), -EXTENDED_LITERAL(1.0)),
                      EXTENDED_LITERAL(0x9.6ae7d566cf41feap-6));
}

// Friction depends on the sign of v only; a zero velocity of either sign adds
// none, the smallest velocity of either sign adds all of it.
TEST(InternalForceTest, ZeroVelocityOfEitherSignAddsNoFriction) {
  TOscillatorModel model = MakeModel({.FViscousCoeff = 0.7, .FFrictionCoeff = 0.3});
  const Extended friction = (model.FFrictionCoeff * model.FMass) * model.FGravity;
  const Extended tiny = std::numeric_limits<Extended>::denorm_min();
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(EXTENDED_LITERAL(0.5), EXTENDED_LITERAL(0.0)),
                      -EXTENDED_LITERAL(5.0));
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(EXTENDED_LITERAL(0.5), -EXTENDED_LITERAL(0.0)),
                      -EXTENDED_LITERAL(5.0));
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(EXTENDED_LITERAL(0.5), tiny),
                      -EXTENDED_LITERAL(5.0) - friction);
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(EXTENDED_LITERAL(0.5), -tiny),
                      -EXTENDED_LITERAL(5.0) + friction);
}

TEST(InternalForceTest, BlockAtRestAwayFromZeroGetsTheFullSpringForceDespiteFriction) {
  TOscillatorModel model = MakeModel({.FFrictionCoeff = 5.0});
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(-EXTENDED_LITERAL(0.5), EXTENDED_LITERAL(0.0)),
                      EXTENDED_LITERAL(5.0));
}

}  // namespace
