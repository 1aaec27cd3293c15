// SPDX-License-Identifier: GPL-3.0-or-later
// The internal force of a block at rest.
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

// InternalForce at x = 2, v = 0 is the bare spring force whatever f and u are.
struct SpringOnlyCase {
  // Printed when a case fails and also used as the last part of the test's name, so it must be
  // unique and made of letters, digits or underscores.
  const char* Name;
  // Passed to the model as FViscousCoeff.
  double F;
  // Passed to the model as FFrictionCoeff.
  double U;
  friend std::ostream& operator<<(std::ostream& out, const SpringOnlyCase& c) {
    return out << c.Name;
  }
};

class InternalForceAtRestTest : public ::testing::TestWithParam<SpringOnlyCase> {};

TEST_P(InternalForceAtRestTest, IsMinus20Exactly) {
  TOscillatorModel model =
      MakeModel({.FViscousCoeff = GetParam().F, .FFrictionCoeff = GetParam().U});
  // The spring alone gives -k*x = -10*2 = -20.
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(EXTENDED_LITERAL(2.0), EXTENDED_LITERAL(0.0)),
                      -EXTENDED_LITERAL(20.0));
  // A velocity of -0 must count as rest too. If its sign bit were taken for motion, the Strong
  // case would add friction of 2*0.5*9.81 = 9.81 and give -10.19.
  EXPECT_PRED_FORMAT2(SameBits, model.InternalForce(EXTENDED_LITERAL(2.0), -EXTENDED_LITERAL(0.0)),
                      -EXTENDED_LITERAL(20.0));
}

INSTANTIATE_TEST_SUITE_P(FrictionAndViscosity, InternalForceAtRestTest,
                         ::testing::Values(SpringOnlyCase{"NoDamping", 0.0, 0.0},
                                           SpringOnlyCase{"Default", 0.5, 0.1},
                                           SpringOnlyCase{"Strong", 100.0, 2.0},
                                           SpringOnlyCase{"ViscousOnly", 7.0, 0.0},
                                           SpringOnlyCase{"FrictionOnly", 0.0, 0.9}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
