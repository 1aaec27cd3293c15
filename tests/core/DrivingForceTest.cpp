// SPDX-License-Identifier: GPL-3.0-or-later
// The harmonic driving force.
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

// EXPECT_EQ compares by value, so the -0.0 that a negative cosine times a zero amplitude yields
// passes as well.
TEST(DrivingForceTest, ZeroAmplitudeGivesZeroForEveryTimeAndFrequency) {
  TOscillatorModel model = MakeModel();
  for (const Extended t : {0.0L, 0.075L, 1.4051L, 1000.0L}) {
    for (const Extended w : {0.0L, 1.0L, 4.0L, 31415.9L, -2.0L}) {
      EXPECT_EQ(model.DrivingForce(0.0L, w, t, 0.0L), 0.0L) << "t " << Describe(t) << ", w " << w;
    }
  }
}

TEST(DrivingForceTest, ZeroFrequencyGivesTheAmplitudeForEveryTime) {
  TOscillatorModel model = MakeModel();
  for (const Extended t : {0.0L, 0.075L, 1.4051L, 1000.0L}) {
    // With zero frequency and phase the angle is (t + step) * 0 + 0 = 0, whose cosine is exactly
    // 1, so the amplitude must come back bit for bit, sign included.
    EXPECT_PRED_FORMAT2(SameBits, model.DrivingForce(3.5L, 0.0L, t, 0.0L), 3.5L);
    EXPECT_PRED_FORMAT2(SameBits, model.DrivingForce(-3.5L, 0.0L, t, 0.0L), -3.5L);
  }
}

// Called with the time at the start of a step, it is the force at its end:
// right after a reset that is F*cos(w*dt), not F.
TEST(DrivingForceTest, AfterResetIsTheForceOneStepLater) {
  TOscillatorModel model = MakeModel({.FForceAmplitude = 3.0, .FForceFrequency = 4.0});
  // Time and phase start nonzero so that the expected angle of 4 * step comes out only if
  // ResetState sets both back to zero.
  model.FTime = 5.0L;
  model.FForcePhase = 1.0L;
  model.ResetState();
  const Extended force = model.DrivingForce(model.FForceAmplitude, model.FForceFrequency,
                                            model.FTime, model.FForcePhase);
  EXPECT_PRED_FORMAT2(SameBits, force, std::cos(4.0L * DefaultTimeStep) * 3.0L);
  // Shows that the step is large enough to move the cosine off 1; otherwise the check above could
  // not tell the step's end from its start.
  EXPECT_NE(force, 3.0L);
}

TEST(DrivingForceTest, FormsTheAngleAsTimePlusStepTimesFrequencyPlusPhase) {
  TOscillatorModel model = MakeModel();
  const Extended t = 0.3L;
  const Extended w = 7.0L;
  const Extended phase = 0.25L;
  // Comparing bits pins the order of rounding: the step is added to the time before the
  // multiplication, as t * w + step * w could differ in the last bit.
  EXPECT_PRED_FORMAT2(SameBits, model.DrivingForce(2.0L, w, t, phase),
                      std::cos((t + DefaultTimeStep) * w + phase) * 2.0L);
}

}  // namespace
