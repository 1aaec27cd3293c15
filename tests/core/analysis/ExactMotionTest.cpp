// SPDX-License-Identifier: GPL-3.0-or-later
// The closed-form motion against an independent integration of the same
// equation: classical Runge-Kutta in extended precision with a 0.1 ms step, and for
// dry friction with the moments where the block stops found by bisection.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "ExtendedTestSupport.h"
#include "TExactMotion.h"
#include "TOscillatorParameters.h"

namespace {

// Passed to TExactMotion and used in Acceleration alike, so that both sides solve the same
// friction term.
constexpr Extended Gravity = EXTENDED_LITERAL(9.81);
constexpr Extended H = EXTENDED_LITERAL(1e-4);      // integration step, s
constexpr Extended Every = EXTENDED_LITERAL(0.05);  // compared every 50 ms
// Has to be changed along with H or Every: 500 steps of 0.0001 s make the 0.05 s between two
// comparisons. As a whole number it lets the integration land on each compared moment.
constexpr int StepsBetween = 500;                   // Every / H
constexpr Extended Until = EXTENDED_LITERAL(20.0);  // s

// Holds a state, and in Rk4 also a slope: there X is the rate of x (the velocity) and V the rate
// of v (the acceleration).
struct TState {
  Extended X, V;
};

// The acceleration of m x'' = -k x - f v - u m g dir + F cos(w t), with the
// dry friction's direction `dir` held fixed (the sign of v while it moves).
Extended Acceleration(const TOscillatorParameters& p, Extended t, TState s, int dir) {
  // A dir of 0 drops the friction term, which is how the cases without dry friction use this.
  const Extended force = -p.FSpringCoeff * s.X - p.FViscousCoeff * s.V -
                         p.FFrictionCoeff * p.FMass * Gravity * dir +
                         p.FForceAmplitude * extendedtest::LibraryCos(p.FForceFrequency * t);
  return force / p.FMass;
}

// Keeps dir for all four stages, even if a trial velocity changes sign, so the force stays smooth
// within the step. The caller has to check whether the resulting velocity still agrees with dir.
TState Rk4(const TOscillatorParameters& p, Extended t, TState s, Extended h, int dir) {
  const auto a = [&](Extended tt, TState ss) { return Acceleration(p, tt, ss, dir); };
  const TState k1{s.V, a(t, s)};
  const TState s2{s.X + h / 2 * k1.X, s.V + h / 2 * k1.V};
  const TState k2{s2.V, a(t + h / 2, s2)};
  const TState s3{s.X + h / 2 * k2.X, s.V + h / 2 * k2.V};
  const TState k3{s3.V, a(t + h / 2, s3)};
  const TState s4{s.X + h * k3.X, s.V + h * k3.V};
  const TState k4{s4.V, a(t + h, s4)};
  return {s.X + h / 6 * (k1.X + 2 * k2.X + 2 * k3.X + k4.X),
          s.V + h / 6 * (k1.V + 2 * k2.V + 2 * k3.V + k4.V)};
}

// One step of h with dry friction: the block at rest stays while the spring
// cannot overcome the friction, else sets off against the spring; a step in
// which the velocity would change sign ends, by bisection, where it is 0.
TState FrictionStep(const TOscillatorParameters& p, Extended t, TState s, Extended h) {
  // The part of h already used up. Each pass covers one stretch with a fixed direction, so a step
  // may hold a stop and a new start.
  Extended done = 0;
  while (done < h) {
    int dir = s.V > 0 ? 1 : s.V < 0 ? -1 : 0;
    if (dir == 0) {
      // With m = 2, k = 3 and u = 0.02 the friction is 0.3924 N, so a block at rest stays for |x|
      // up to 0.1308 m. The drive is not weighed here, so this holds only for undriven cases.
      if (Abs(p.FSpringCoeff * s.X) <= p.FFrictionCoeff * p.FMass * Gravity) return s;
      dir = s.X > 0 ? -1 : 1;
    }
    const Extended left = h - done;
    const TState next = Rk4(p, t + done, s, left, dir);
    // Still moving along dir at the end, so the fixed direction was right for the whole stretch. A
    // velocity of exactly 0 goes on to the bisection.
    if (next.V * dir > 0) return next;
    // At high the velocity is 0 or already reversed; low is the start or a moment when the block
    // still moves along dir. Eighty halvings narrow 1e-4 s to about 8e-29 s.
    Extended low = 0, high = left;
    for (int i = 0; i < 80; ++i) {
      const Extended middle = (low + high) / 2;
      if (Rk4(p, t + done, s, middle, dir).V * dir > 0)
        low = middle;
      else
        high = middle;
    }
    // The velocity is set to exactly 0, not to the tiny reversed value the bisection leaves.
    // Otherwise the next pass would take that sign as motion and skip the test for sticking.
    s = {Rk4(p, t + done, s, high, dir).X, 0};
    done += high;
  }
  return s;
}

struct ExactCase {
  const char* Name;
  TOscillatorParameters Params;
  Extended Tolerance;  // m, at every compared moment
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
  // bytes.
  friend void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.Name; }
};

class ExactMotionTest : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactMotionTest, FollowsTheIntegratedEquationOverTwentySeconds) {
  const ExactCase& c = GetParam();
  const TExactMotion exact(c.Params, Gravity);
  // Stops here if the parameters are refused, before X is asked for a position.
  ASSERT_TRUE(exact.Available());
  const bool friction = c.Params.FFrictionCoeff != 0;
  TState s{c.Params.FX0, c.Params.FV0};
  Extended worst = 0;
  // Time is n * Every rather than a running sum, so rounding does not build up. Comparing comes
  // before stepping, so n = 0 checks the starting position itself.
  for (int n = 0; n * Every <= Until; ++n) {
    const Extended t = n * Every;
    const Extended error = Abs(exact.X(t) - s.X);
    worst = Fmax(worst, error);
    ASSERT_LE(error, c.Tolerance) << "t = " << static_cast<double>(t) << " s, exact "
                                  << static_cast<double>(exact.X(t)) << ", integrated "
                                  << static_cast<double>(s.X);
    for (int i = 0; i < StepsBetween; ++i) {
      const Extended ti = t + i * H;
      // Without dry friction nothing depends on the sign of v, so a plain step with dir 0 is
      // enough.
      s = friction ? FrictionStep(c.Params, ti, s, H) : Rk4(c.Params, ti, s, H, 0);
    }
  }
  // Goes into the test report, and only when every comparison passed, since a failed ASSERT_LE
  // leaves the test earlier.
  RecordProperty("worst", std::to_string(static_cast<double>(worst)));
}

// Fields not named keep their defaults. The damping cases lie on both sides of f² = 4mk: Critical
// has 16 = 16, Overdamped 81 against 4. With m = 0.5 and k = 8 the natural frequency is 4, so a
// drive at 4 is resonance, while one at 3.6 beats with a period of 2π/0.4, about 15.7 s, within
// the 20 s followed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExactMotionTest,
    ::testing::Values(
        ExactCase{"Undamped", {}, EXTENDED_LITERAL(1e-10)},
        ExactCase{
            "Underdamped", {.FViscousCoeff = 0.4, .FX0 = -2, .FV0 = 3}, EXTENDED_LITERAL(1e-10)},
        ExactCase{"Critical",
                  {.FMass = 1, .FSpringCoeff = 4, .FViscousCoeff = 4, .FV0 = -5},
                  EXTENDED_LITERAL(1e-10)},
        ExactCase{"Overdamped",
                  {.FMass = 1, .FSpringCoeff = 1, .FViscousCoeff = 9, .FX0 = 3},
                  EXTENDED_LITERAL(1e-10)},
        ExactCase{"OverdampedWithoutSpring",
                  {.FSpringCoeff = 0, .FViscousCoeff = 2, .FV0 = 4},
                  EXTENDED_LITERAL(1e-10)},
        ExactCase{
            "FreeFlight", {.FSpringCoeff = 0, .FX0 = -1, .FV0 = 0.25}, EXTENDED_LITERAL(1e-10)},
        ExactCase{"DrivenDamped",
                  {.FViscousCoeff = 0.5, .FForceAmplitude = 3, .FForceFrequency = 2.5},
                  EXTENDED_LITERAL(1e-10)},
        ExactCase{"DrivenUndampedBeats",
                  {.FMass = 0.5, .FSpringCoeff = 8, .FForceAmplitude = 1, .FForceFrequency = 3.6},
                  EXTENDED_LITERAL(1e-9)},
        ExactCase{"UndampedResonance",
                  {.FMass = 0.5, .FSpringCoeff = 8, .FForceAmplitude = 1, .FForceFrequency = 4},
                  EXTENDED_LITERAL(1e-9)},
        ExactCase{"DryFrictionFromRest", {.FFrictionCoeff = 0.1}, EXTENDED_LITERAL(1e-9)},
        ExactCase{"DryFrictionMovingLeft",
                  {.FFrictionCoeff = 0.05, .FX0 = 1, .FV0 = -6},
                  EXTENDED_LITERAL(1e-9)},
        ExactCase{"DryFrictionMovingRight",
                  {.FMass = 2, .FSpringCoeff = 3, .FFrictionCoeff = 0.02, .FX0 = -4, .FV0 = 1},
                  EXTENDED_LITERAL(1e-9)},
        ExactCase{
            "DryFrictionStuckAtOnce", {.FFrictionCoeff = 1, .FX0 = 0.1}, EXTENDED_LITERAL(1e-12)}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ExactMotionRefusalTest, CasesWithoutAClosedFormSayWhy) {
  struct Row {
    const char* Name;
    TOscillatorParameters Params;
    TExactMotion::TRefusal Refusal;
  };
  // Each row changes only what triggers its refusal; the last one, all defaults, shows that the
  // defaults themselves are accepted. A drive of frequency 0 is a constant push, as cos(0) = 1.
  const Row rows[] = {
      {"NoMass", {.FMass = 0}, TExactMotion::TRefusal::NoMass},
      {"FrictionAndViscous",
       {.FViscousCoeff = 0.1, .FFrictionCoeff = 0.1},
       TExactMotion::TRefusal::FrictionAndOthers},
      {"FrictionAndDrive",
       {.FFrictionCoeff = 0.1, .FForceAmplitude = 1},
       TExactMotion::TRefusal::FrictionAndOthers},
      {"FrictionNoSpring",
       {.FSpringCoeff = 0, .FFrictionCoeff = 0.1},
       TExactMotion::TRefusal::FrictionNoSpring},
      {"SteadyPushWithoutSpring",
       {.FSpringCoeff = 0, .FViscousCoeff = 1, .FForceAmplitude = 1, .FForceFrequency = 0},
       TExactMotion::TRefusal::Degenerate},
      {"Available", {}, TExactMotion::TRefusal::None},
  };
  for (const Row& row : rows) {
    const TExactMotion exact(row.Params, Gravity);
    // EXPECT rather than ASSERT, so one wrong row does not hide the others.
    EXPECT_EQ(exact.Refusal(), row.Refusal) << row.Name;
    EXPECT_EQ(exact.Available(), row.Refusal == TExactMotion::TRefusal::None) << row.Name;
  }
}

}  // namespace
