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

#include "ExtendedTestSupport.h"
#include "OscillatorTestSupport.h"

namespace {

// Pins down the driving force as the cosine of an angle times the amplitude, first where the
// answer is plain and then against the library cosine. The amplitude, frequency, time and phase
// are passed as arguments, while the step length comes from the model. Most comparisons are bit
// for bit, so the order of the arithmetic counts as well as the formula.
TEST(DrivingForceTest, ZeroAmplitudeGivesZeroForEveryTimeAndFrequency) {
  TOscillatorModel model = MakeModel();
  for (const Extended t : {EXTENDED_LITERAL(0.0), EXTENDED_LITERAL(0.075), EXTENDED_LITERAL(1.4051),
                           EXTENDED_LITERAL(1000.0)}) {
    for (const Extended w : {EXTENDED_LITERAL(0.0), EXTENDED_LITERAL(1.0), EXTENDED_LITERAL(4.0),
                             EXTENDED_LITERAL(31415.9), -EXTENDED_LITERAL(2.0)}) {
      // Compared by value, since a zero amplitude times a negative cosine can give -0: at t =
      // 1.4051 and w = -2 the cosine is about -0.95.
      EXPECT_EQ(model.DrivingForce(EXTENDED_LITERAL(0.0), w, t, EXTENDED_LITERAL(0.0)),
                EXTENDED_LITERAL(0.0))
          << "t " << Describe(t) << ", w " << w;
    }
  }
}

TEST(DrivingForceTest, ZeroFrequencyGivesTheAmplitudeForEveryTime) {
  TOscillatorModel model = MakeModel();
  for (const Extended t : {EXTENDED_LITERAL(0.0), EXTENDED_LITERAL(0.075), EXTENDED_LITERAL(1.4051),
                           EXTENDED_LITERAL(1000.0)}) {
    // With w and the phase both 0 the angle is 0 at any time, and its cosine is exactly 1, so the
    // amplitude must come back unrounded.
    EXPECT_PRED_FORMAT2(
        SameBits,
        model.DrivingForce(EXTENDED_LITERAL(3.5), EXTENDED_LITERAL(0.0), t, EXTENDED_LITERAL(0.0)),
        EXTENDED_LITERAL(3.5));
    EXPECT_PRED_FORMAT2(
        SameBits,
        model.DrivingForce(-EXTENDED_LITERAL(3.5), EXTENDED_LITERAL(0.0), t, EXTENDED_LITERAL(0.0)),
        -EXTENDED_LITERAL(3.5));
  }
}

// Called with the time at the start of a step, it is the force at its end:
// right after a reset that is F*cos(w*dt), not F.
TEST(DrivingForceTest, AfterResetIsTheForceOneStepLater) {
  TOscillatorModel model = MakeModel({.FForceAmplitude = 3.0, .FForceFrequency = 4.0});
  // Values other than zero, so that the expected force below holds only if ResetState clears both
  // the time and the phase.
  model.FTime = EXTENDED_LITERAL(5.0);
  model.FForcePhase = EXTENDED_LITERAL(1.0);
  model.ResetState();
  const Extended force = model.DrivingForce(model.FForceAmplitude, model.FForceFrequency,
                                            model.FTime, model.FForcePhase);
  EXPECT_PRED_FORMAT2(
      SameBits, force,
      extendedtest::LibraryCos(EXTENDED_LITERAL(4.0) * DefaultTimeStep) * EXTENDED_LITERAL(3.0));
  // The two differ only slightly over one short step; this makes sure the difference is not lost
  // in rounding.
  EXPECT_NE(force, EXTENDED_LITERAL(3.0));
}

TEST(DrivingForceTest, FormsTheAngleAsTimePlusStepTimesFrequencyPlusPhase) {
  TOscillatorModel model = MakeModel();
  const Extended t = EXTENDED_LITERAL(0.3);
  const Extended w = EXTENDED_LITERAL(7.0);
  const Extended phase = EXTENDED_LITERAL(0.25);
  // The step is added before the multiplication and the phase after it, so w does not scale the
  // phase: the angle is about 0.3*7 + 0.25 = 2.35 plus 7 steps. Another grouping could round
  // differently and fail the comparison.
  EXPECT_PRED_FORMAT2(
      SameBits, model.DrivingForce(EXTENDED_LITERAL(2.0), w, t, phase),
      extendedtest::LibraryCos((t + DefaultTimeStep) * w + phase) * EXTENDED_LITERAL(2.0));
}

}  // namespace
