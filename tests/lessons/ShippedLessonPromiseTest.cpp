// SPDX-License-Identifier: GPL-3.0-or-later
// Each shipped lesson's parameters show what its title (and its help
// section) promises.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "ShippedLessons.h"
#include "TLessonFile.h"

namespace {

// The parameters of the shipped lesson `key`, as the lesson file gives them.
TOscillatorParameters Named(const std::string& key) {
  // Compares the text of the keys and reads the file afresh on each call; a file that cannot be
  // read throws from here.
  for (const TShippedLesson& lesson : ShippedLessons()) {
    if (key == lesson.Key) return TLessonFile::Read(ShippedLessonPath(lesson)).Parameters();
  }
  // A key that no shipped lesson has ends the test with an exception, which GoogleTest reports as
  // a failure.
  throw std::out_of_range(key);
}

// The square root of k/m, so the mass must not be zero: k = 8 and m = 0.5 give 4. The result is
// rounded to double because the Resonance case compares it exactly with the file's value.
double NaturalFrequency(const TOscillatorParameters& p) {
  return static_cast<double>(SquareRoot(p.FSpringCoeff / p.FMass));
}

// Viscous damping against the critical 2*sqrt(k*m).
double DampingRatio(const TOscillatorParameters& p) {
  // 1 means critical damping. With k = 8 and m = 0.5 the divisor is 4, so f = 4 gives 1 and f =
  // 0.2 gives 0.05.
  return static_cast<double>(p.FViscousCoeff / (2 * SquareRoot(p.FSpringCoeff * p.FMass)));
}

// Each lesson shows what its title promises.
struct PromiseCase {
  // Finds the lesson and names the test, so it must match a shipped lesson's key exactly.
  const char* Key;
  std::function<void(const TOscillatorParameters&)> Check;
};

void PrintTo(const PromiseCase& c, std::ostream* os) { *os << c.Key; }

class ShippedLessonPromiseTest : public ::testing::TestWithParam<PromiseCase> {};

TEST_P(ShippedLessonPromiseTest, ParametersShowIt) {
  const TOscillatorParameters p = Named(GetParam().Key);
  // The helpers divide by the mass or by the root of k*m, so both values must be above zero for
  // the case's figures to mean anything.
  EXPECT_GT(p.FMass, 0.0);
  EXPECT_GT(p.FSpringCoeff, 0.0);
  GetParam().Check(p);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, ShippedLessonPromiseTest,
    ::testing::Values(PromiseCase{"Undamped",
                                  [](const TOscillatorParameters& p) {
                                    EXPECT_EQ(p.FViscousCoeff, 0.0);
                                    EXPECT_EQ(p.FFrictionCoeff, 0.0);
                                    EXPECT_EQ(p.FForceAmplitude, 0.0);
                                    // With no drive, the displacement at the start is what sets
                                    // the block moving; the starting velocity is not checked.
                                    EXPECT_NE(p.FX0, 0.0);
                                  }},
                      PromiseCase{"WeakDamping",
                                  [](const TOscillatorParameters& p) {
                                    EXPECT_GT(DampingRatio(p), 0.0);
                                    // Below a ratio of 0.1 each swing keeps more than about 53% of
                                    // the one before on the same side, so many swings stay
                                    // visible.
                                    EXPECT_LT(DampingRatio(p), 0.1);
                                    EXPECT_EQ(p.FFrictionCoeff, 0.0);
                                    EXPECT_EQ(p.FForceAmplitude, 0.0);
                                  }},
                      PromiseCase{"CriticalDamping",
                                  [](const TOscillatorParameters& p) {
                                    // f^2 = 4km exactly.
                                    EXPECT_EQ(p.FViscousCoeff * p.FViscousCoeff,
                                              4 * p.FSpringCoeff * p.FMass);
                                    EXPECT_EQ(p.FFrictionCoeff, 0.0);
                                    EXPECT_EQ(p.FForceAmplitude, 0.0);
                                  }},
                      PromiseCase{"StrongDamping",
                                  [](const TOscillatorParameters& p) {
                                    // Any ratio above 1 already rules out oscillation; 1.5 keeps
                                    // the lesson clearly apart from the critical one.
                                    EXPECT_GT(DampingRatio(p), 1.5);
                                    EXPECT_EQ(p.FForceAmplitude, 0.0);
                                  }},
                      PromiseCase{"DryFriction",
                                  [](const TOscillatorParameters& p) {
                                    EXPECT_EQ(p.FViscousCoeff, 0.0);
                                    EXPECT_GT(p.FFrictionCoeff, 0.0);
                                    EXPECT_EQ(p.FForceAmplitude, 0.0);
                                    // Several swings before the spring loses
                                    // to friction.
                                    const double deadZone = static_cast<double>(
                                        p.FFrictionCoeff * p.FMass * 9.81 / p.FSpringCoeff);
                                    // Within the dead zone the spring cannot overcome friction.
                                    // With u = 0.1, m = 0.5 and k = 8 it is about 0.061, so the
                                    // start must lie beyond 0.61. Each half swing loses two dead
                                    // zones, so a start from rest gives at least five half swings.
                                    EXPECT_GT(Abs(p.FX0), 10 * deadZone);
                                  }},
                      PromiseCase{"Resonance",
                                  [](const TOscillatorParameters& p) {
                                    EXPECT_EQ(p.FForceFrequency, NaturalFrequency(p));
                                    EXPECT_GT(p.FForceAmplitude, 0.0);
                                    // Without damping the amplitude at resonance would grow
                                    // without limit instead of settling.
                                    EXPECT_GT(p.FViscousCoeff, 0.0);
                                    EXPECT_EQ(p.FFrictionCoeff, 0.0);
                                  }},
                      PromiseCase{"Beats",
                                  [](const TOscillatorParameters& p) {
                                    const double w0 = NaturalFrequency(p);
                                    // Damping would make the free oscillation die out, and the
                                    // beats with it.
                                    EXPECT_EQ(p.FViscousCoeff, 0.0);
                                    EXPECT_EQ(p.FFrictionCoeff, 0.0);
                                    EXPECT_GT(p.FForceAmplitude, 0.0);
                                    // At equal frequencies there would be resonance, not beats.
                                    EXPECT_NE(p.FForceFrequency, w0);
                                    // With w0 = 4 the drive must lie between 3.4 and 4.6. A beat
                                    // lasts 2π/|w - w0|, so this bound makes it longer than six
                                    // natural periods, slow enough to stand out from the swings.
                                    EXPECT_LT(Abs(p.FForceFrequency - w0), 0.15 * w0);
                                  }}),
    [](const ::testing::TestParamInfo<PromiseCase>& info) { return info.param.Key; });

}  // namespace
