// SPDX-License-Identifier: GPL-3.0-or-later
// The energy balance's works summed over one-millisecond samples of motions
// whose works are known in closed form, and what it shows of the model's own
// scheme.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>

#include "OscillatorTestSupport.h"
#include "TEnergyBalance.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"

namespace {

constexpr double Dt = 0.001;  // s, as the record samples
constexpr double G = 9.81;

struct TMotion {
  double X, V;
};

struct BalanceCase {
  const char* Name;
  double M, K, F, U, Amplitude, W;        // parameters of the motion
  std::function<TMotion(double)> Motion;  // exact x(t), v(t)
  double Until;                           // s
  // The works expected at Until: viscous, friction, drive; and the residual.
  std::function<std::array<double, 4>(double)> Works;
  double Tolerance;  // J, on each work and on the residual
  friend void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.Name; }
};

TMotionSample SampleOf(const BalanceCase& c, double t) {
  const TMotion s = c.Motion(t);
  TMotionSample sample;
  sample.T = t;
  sample.X = s.X;
  sample.V = s.V;
  sample.SpringForce = -c.K * s.X;
  sample.ViscousForce = -c.F * s.V;
  sample.FrictionForce = s.V > 0 ? -c.U * c.M * G : s.V < 0 ? c.U * c.M * G : 0;
  sample.InternalForce = sample.SpringForce + sample.ViscousForce + sample.FrictionForce;
  sample.DrivingForce = c.Amplitude * std::cos(c.W * t);
  sample.KineticEnergy = c.M * s.V * s.V / 2;
  sample.PotentialEnergy = c.K * s.X * s.X / 2;
  return sample;
}

class EnergyBalanceTest : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(EnergyBalanceTest, WorksAddUpToTheChangeOfEnergy) {
  const BalanceCase& c = GetParam();
  TEnergyBalance balance;
  const long steps = std::lround(c.Until / Dt);
  for (long i = 0; i <= steps; ++i) balance.Add(SampleOf(c, static_cast<double>(i) * Dt));
  const TEnergyBalance::TRow row = balance.Current();
  const std::array<double, 4> works = c.Works(c.Until);
  EXPECT_EQ(balance.Count(), steps + 1);
  EXPECT_DOUBLE_EQ(row.T, static_cast<double>(steps) * Dt);
  EXPECT_NEAR(row.Viscous, works[0], c.Tolerance);
  EXPECT_NEAR(row.Friction, works[1], c.Tolerance);
  EXPECT_NEAR(row.Drive, works[2], c.Tolerance);
  EXPECT_NEAR(row.Residual, works[3], c.Tolerance);
  EXPECT_EQ(row.Changes, 0);
  EXPECT_NEAR(row.Mechanical, row.Viscous + row.Friction + row.Drive + row.Residual, 1e-12);
}

// m = 0.5, k = 10, f = 0.4: x = 2 e^(-g t) cos(wd t), all the energy lost
// goes to the viscous force.
constexpr double DampedGamma = 0.4;  // f / (2 m)
const double DampedOmega = std::sqrt(20.0 - DampedGamma * DampedGamma);
TMotion Damped(double t) {
  const double e = std::exp(-DampedGamma * t);
  return {
      2 * e * std::cos(DampedOmega * t),
      -2 * e * (DampedGamma * std::cos(DampedOmega * t) + DampedOmega * std::sin(DampedOmega * t))};
}
double DampedEnergy(double t) {
  const TMotion s = Damped(t);
  return 0.5 * 0.5 * s.V * s.V + 0.5 * 10 * s.X * s.X;
}

INSTANTIATE_TEST_SUITE_P(
    Motions, EnergyBalanceTest,
    ::testing::Values(
        // Uniform motion without a spring: -f v^2 T, -u m g |v| T and
        // v F sin(w T) / w; the forces do not move it so (it is not a
        // solution), and the residual is all the work with its sign turned.
        BalanceCase{
            "UniformMotion", 2, 0, 0.3, 0.1, 4, 1.5,
            [](double t) {
              return TMotion{-1 - 0.5 * t, -0.5};
            },
            10,
            [](double t) {
              const double viscous = -0.3 * 0.25 * t, friction = -0.1 * 2 * G * 0.5 * t;
              const double drive = -0.5 * 4 * std::sin(1.5 * t) / 1.5;
              return std::array<double, 4>{viscous, friction, drive, -(viscous + friction + drive)};
            },
            1e-6},
        // Undamped oscillation: no work, the energy stays.
        BalanceCase{"Undamped", 0.5, 10, 0, 0, 0, 0,
                    [](double t) {
                      const double w = std::sqrt(20.0);
                      return TMotion{2 * std::cos(w * t), -2 * w * std::sin(w * t)};
                    },
                    30,
                    [](double) {
                      return std::array<double, 4>{0, 0, 0, 0};
                    },
                    1e-9},
        BalanceCase{"ViscousDecay", 0.5, 10, 0.4, 0, 0, 0, Damped, 15,
                    [](double t) {
                      return std::array<double, 4>{DampedEnergy(t) - DampedEnergy(0), 0, 0, 0};
                    },
                    1e-5},
        // Dry friction alone from rest at x0 = 2 (k = 10, m = 0.5, u = 0.1):
        // half-swings about +-d, d = u m g / k, each 4 d shorter; the work
        // is -u m g times the path, up to where the block stops.
        BalanceCase{"DryFrictionSwings", 0.5, 10, 0, 0.1, 0, 0,
                    [](double t) {
                      const double w = std::sqrt(20.0), d = 0.1 * 0.5 * G / 10;
                      const double half = std::numbers::pi / w;
                      const int n = static_cast<int>(std::floor(t / half));
                      const double turn = (n % 2 == 0 ? 1 : -1) * (2 - 2 * n * d);
                      const double centre = (turn > 0 ? 1 : -1) * d;
                      const double s = t - n * half;
                      return TMotion{centre + (turn - centre) * std::cos(w * s),
                                     -(turn - centre) * w * std::sin(w * s)};
                    },
                    // Three half-swings: 2 -> -2+2d -> 2-4d -> -2+6d.
                    3 * std::numbers::pi / std::sqrt(20.0),
                    [](double) {
                      const double d = 0.1 * 0.5 * G / 10;
                      const double path = (4 - 2 * d) + (4 - 6 * d) + (4 - 10 * d);
                      return std::array<double, 4>{0, -0.1 * 0.5 * G * path, 0, 0};
                    },
                    1e-4}),
    [](const auto& info) { return std::string(info.param.Name); });

// What the balance shows of the model's scheme over two minutes with the
// record's own samples: with k = 20 and m = 0.5 the scheme gains energy
// (about 7 %), with k = 8 it loses some, the peak scaling included.
TEST(EnergyBalanceSchemeTest, TheSchemesOwnGainOrLossShowsAsTheResidual) {
  struct Row {
    const char* Name;
    OscillatorParams Params;
    double Low, High;  // residual / initial energy after 120 s
  };
  const Row rows[] = {{"StiffSpringGains", {.FSpringCoeff = 20}, 0.06, 0.08},
                      {"SoftSpringLoses", {.FSpringCoeff = 8}, -0.5, -1e-4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TMotionRecord record;
    TOscillatorModel model = MakeModel(row.Params);
    model.FRecord = &record;
    model.ResetState();
    for (int tick = 0; tick < 1600; ++tick) ASSERT_FALSE(model.Tick(nullptr).Failed());
    TEnergyBalance balance;
    record.ForEachSample(0, record.Size(), [&](const TMotionSample& s) { balance.Add(s); });
    const TEnergyBalance::TRow r = balance.Current();
    const double initial = record.Sample(0).KineticEnergy + record.Sample(0).PotentialEnergy;
    EXPECT_EQ(r.Viscous, 0);
    EXPECT_EQ(r.Friction, 0);
    EXPECT_EQ(r.Drive, 0);
    const double share = r.Residual / initial;
    RecordProperty(row.Name, std::to_string(share));
    std::printf("%s: residual %.6g J of %.6g J (%.4f %%)\n", row.Name, r.Residual, initial,
                100 * share);
    EXPECT_GT(share, row.Low);
    EXPECT_LT(share, row.High);
  }
}

}  // namespace
