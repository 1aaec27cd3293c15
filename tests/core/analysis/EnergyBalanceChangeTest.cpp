// SPDX-License-Identifier: GPL-3.0-or-later
// The energy balance of the model's own motion when the parameters change
// during it: the works take the forces of the parameters in force, and a
// change of m or k shows as a jump of the mechanical energy, not as residual.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "OscillatorTestSupport.h"
#include "TEnergyBalance.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"

namespace {

// The parameters from a moment of the motion on (s).
struct TChange {
  double From;
  OscillatorParams Params;
};

// The balance of a motion whose parameters go through `changes` (the first
// from 0 s) until `until` s, ticked in runs of 187 and 188 steps, as at a
// quarter of the tempo, so that the changes fall between samples. Also the
// energy the changes of m and k gave: the mechanical energy after each
// change less that before it, at the state of the change.
struct TChangedRun {
  TEnergyBalance::TRow Row;
  double Jumps = 0;
  double Initial = 0;  // mechanical energy at the start, J
};

TChangedRun RunWith(const std::vector<TChange>& changes, double until) {
  TMotionRecord record;
  TOscillatorModel model = MakeModel(changes.front().Params);
  model.FRecord = &record;
  model.ResetState();
  TChangedRun run;
  std::size_t next = 1;
  for (int tick = 0; model.FTime < until; ++tick) {
    if (next < changes.size() && model.FTime >= changes[next].From) {
      const auto energy = [&model] {
        return model.FMass * model.FV * model.FV / 2 + model.FSpringCoeff * model.FX * model.FX / 2;
      };
      const Extended before = energy();
      model.SetParameters(changes[next].Params);
      run.Jumps += static_cast<double>(energy() - before);
      ++next;
    }
    EXPECT_FALSE(model.Run(tick % 2 == 0 ? 187 : 188, nullptr).Failed());
  }
  TEnergyBalance balance;
  record.ForEachSampleAndChange(
      0, record.Size(), [&](const TMotionSample& s) { balance.Add(s); },
      [&](const TLawChange& c) { balance.ChangeLaw(c); });
  run.Row = balance.Current();
  run.Initial = record.Sample(0).KineticEnergy + record.Sample(0).PotentialEnergy;
  return run;
}

struct TChangeCase {
  const char* Name;
  std::vector<TChange> Changes;
  double Until;  // s
  friend void PrintTo(const TChangeCase& c, std::ostream* os) { *os << c.Name; }
};

class EnergyBalanceChangeTest : public ::testing::TestWithParam<TChangeCase> {};

// The residual of the changed motion is no larger than that of the motions
// that keep each of its parameters from the start, plus a little: the
// scheme's own drift, with nothing from the changes. The jumps of m and k are
// those of the mechanical energy at the changes.
TEST_P(EnergyBalanceChangeTest, ChangesLeaveOnlyTheSchemesOwnResidual) {
  const TChangeCase& c = GetParam();
  const TChangedRun changed = RunWith(c.Changes, c.Until);
  double drift = 0;
  for (const TChange& kept : c.Changes) {
    const TChangedRun constant = RunWith({{0, kept.Params}}, c.Until);
    EXPECT_EQ(constant.Row.Changes, 0);
    drift = std::max(drift, std::fabs(constant.Row.Residual));
  }
  const TEnergyBalance::TRow& row = changed.Row;
  std::printf(
      "%s: residual %.6g J, constant runs' largest %.6g J, jumps %.6g J (%.6g J), E0 %.6g J\n",
      c.Name, row.Residual, drift, row.Changes, changed.Jumps, changed.Initial);
  EXPECT_LE(std::fabs(row.Residual), drift + 1e-4 * changed.Initial);
  EXPECT_NEAR(row.Changes, changed.Jumps, 1e-9 * changed.Initial);
  EXPECT_NEAR(row.Mechanical, row.Viscous + row.Friction + row.Drive + row.Changes + row.Residual,
              1e-12 * changed.Initial);
}

INSTANTIATE_TEST_SUITE_P(
    Motions, EnergyBalanceChangeTest,
    ::testing::Values(
        TChangeCase{"ViscosityUpThenOff",
                    {{0, {.FViscousCoeff = EXTENDED_LITERAL(0.1)}},
                     {4, {.FViscousCoeff = 1}},
                     {8, {.FViscousCoeff = 0}}},
                    12},
        TChangeCase{
            "DrivenViscosityUpThenOff",
            {{0,
              {.FViscousCoeff = EXTENDED_LITERAL(0.1), .FForceAmplitude = 3, .FForceFrequency = 4}},
             {4, {.FViscousCoeff = 1, .FForceAmplitude = 3, .FForceFrequency = 4}},
             {8, {.FViscousCoeff = 0, .FForceAmplitude = 3, .FForceFrequency = 4}}},
            12},
        TChangeCase{"DrivenFrictionOnThenDown",
                    {{0,
                      {.FViscousCoeff = EXTENDED_LITERAL(0.05),
                       .FForceAmplitude = 3,
                       .FForceFrequency = 4}},
                     {3,
                      {.FViscousCoeff = EXTENDED_LITERAL(0.05),
                       .FFrictionCoeff = EXTENDED_LITERAL(0.2),
                       .FForceAmplitude = 3,
                       .FForceFrequency = 4}},
                     {7,
                      {.FViscousCoeff = EXTENDED_LITERAL(0.05),
                       .FFrictionCoeff = EXTENDED_LITERAL(0.05),
                       .FForceAmplitude = 3,
                       .FForceFrequency = 4}}},
                    12},
        TChangeCase{
            "MassAndSpring",
            {{0, {.FViscousCoeff = EXTENDED_LITERAL(0.1)}},
             {3.3, {.FMass = 2, .FViscousCoeff = EXTENDED_LITERAL(0.1)}},
             {6.1, {.FMass = 2, .FSpringCoeff = 25, .FViscousCoeff = EXTENDED_LITERAL(0.1)}},
             {9.2,
              {.FMass = EXTENDED_LITERAL(0.5),
               .FSpringCoeff = 8,
               .FViscousCoeff = EXTENDED_LITERAL(0.1)}}},
            12}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
