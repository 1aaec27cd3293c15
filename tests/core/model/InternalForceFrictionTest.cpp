// SPDX-License-Identifier: GPL-3.0-or-later
// The internal force of a moving block with dry friction.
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

// Compares the force on a moving block with decimal values worked out by hand. Each case sets the
// viscous coefficient, position and velocity, while the friction coefficient stays at 0.1; the
// force is then turned into text and compared as a string. Fifteen digits hide the small error of
// 0.1 as a double, and the g format drops trailing zeros, so the expected text must be written
// without them.
std::string To15Digits(Extended value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15Lg", LongDoubleOf(value));
  return buffer;
}

// m 0.5, k 10, u the double nearest to 0.1: the friction term (u*m)*g is
// 0.4905 and opposes the velocity.
struct FrictionCase {
  const char* Name;
  double F;
  Extended X;
  Extended V;
  const char* Expected;  // to 15 significant digits
  friend std::ostream& operator<<(std::ostream& out, const FrictionCase& c) {
    return out << c.Name;
  }
};

class InternalForceFrictionTest : public ::testing::TestWithParam<FrictionCase> {};

TEST_P(InternalForceFrictionTest, MatchesTo15Digits) {
  const FrictionCase& c = GetParam();
  TOscillatorModel model = MakeModel({.FViscousCoeff = c.F, .FFrictionCoeff = 0.1});
  EXPECT_EQ(To15Digits(model.InternalForce(c.X, c.V)), c.Expected);
}

// The first two cases have no spring or viscous force, which leaves friction alone. The other two
// add -10*2 = -20 from the spring and 0.5 from viscosity: moving away gives -20 - 0.5 - 0.4905 =
// -20.9905, moving back -20 + 0.5 + 0.4905 = -19.0095.
INSTANTIATE_TEST_SUITE_P(
    Motions, InternalForceFrictionTest,
    ::testing::Values(FrictionCase{"FrictionTermAgainstPositiveV", 0.0, EXTENDED_LITERAL(0.0),
                                   EXTENDED_LITERAL(1.0), "-0.4905"},
                      FrictionCase{"FrictionTermAgainstNegativeV", 0.0, EXTENDED_LITERAL(0.0),
                                   -EXTENDED_LITERAL(1.0), "0.4905"},
                      FrictionCase{"MovingAwayFromWall", 0.5, EXTENDED_LITERAL(2.0),
                                   EXTENDED_LITERAL(1.0), "-20.9905"},
                      FrictionCase{"MovingTowardWall", 0.5, EXTENDED_LITERAL(2.0),
                                   -EXTENDED_LITERAL(1.0), "-19.0095"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
