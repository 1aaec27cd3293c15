// SPDX-License-Identifier: GPL-3.0-or-later
// A whole sweep on any number of workers.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <numbers>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ResonanceSweepTestSupport.h"
#include "SweepRefusal.h"
#include "TResonanceSweep.h"
#include "TextbookResponse.h"

namespace {

// Runs the same sweep with one, two and eight workers and requires identical results, then checks
// the one-worker results themselves. Each case supplies the oscillator, the range and the options;
// Frequencies turns the range into the list that all three sweeps share. The run with one worker
// is the reference for the others. Numbers are compared by their first ten bytes, so 0 and -0
// count as different and any bytes stored after those ten are ignored.
bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Sets the time limit and the kind of start; the other options keep their defaults.
TSweepOptions Limited(Extended seconds, bool warm = true) {
  TSweepOptions options;
  options.TimeLimit = seconds;
  options.WarmStart = warm;
  return options;
}

struct SweepCase {
  const char* Name;
  TOscillatorParameters Params;
  double From, To;
  int Points;
  TSweepOptions Options;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.Name; }

// Parameters not named in a case keep the defaults of TOscillatorParameters, and {} stands for
// default options.
const SweepCase Sweeps[] = {
    {"LightDamping",
     {.FMass = 0.5, .FSpringCoeff = 8.0, .FViscousCoeff = 0.1, .FX0 = 0.0, .FForceAmplitude = 1.0},
     0.8,
     8.0,
     9,
     {}},
    {"StrongDampingWide", {.FViscousCoeff = 6.0, .FForceAmplitude = 1.0}, 0.5, 3000.0, 5, {}},
    {"DryFriction",
     {.FViscousCoeff = 0.5, .FFrictionCoeff = 0.02, .FForceAmplitude = 2.0},
     1.0,
     8.0,
     7,
     {}},
    {"ColdStart",
     {.FViscousCoeff = 1.0, .FForceAmplitude = 1.0},
     1.0,
     12.0,
     7,
     Limited(300, false)},
    {"DryFrictionAlone",
     {.FFrictionCoeff = 0.05, .FForceAmplitude = 5.0},
     2.0,
     9.0,
     5,
     Limited(40)},
    {"Undamped", {.FForceAmplitude = 1.0}, 1.0, 8.0, 5, Limited(10)},
    {"StepsOutweighViscousDamping",
     {.FMass = 1.0, .FSpringCoeff = 400.0, .FViscousCoeff = 0.01, .FForceAmplitude = 1.0},
     15.0,
     25.0,
     3,
     Limited(10)},
};

class WholeSweepTest : public ::testing::TestWithParam<SweepCase> {};

// Each point depends on its own frequency alone: the results are the same,
// bit for bit, for any number of workers; and a settled point's lag lies in
// [0, pi].
TEST_P(WholeSweepTest, SameBitsForAnyThreadCountAndSettledPhasesInRange) {
  const SweepCase& c = GetParam();
  const std::vector<double> list = TResonanceSweep::Frequencies(c.From, c.To, c.Points);
  TResonanceSweep one(c.Params, list, c.Options);
  const std::vector<TResonancePoint> a = one.Run(1);
  // Fatal on a mismatch, because the loops below index both result vectors by the position in the
  // list.
  ASSERT_EQ(a.size(), list.size());
  // Eight workers outnumber the points in every case but LightDamping, which has 9, so idle
  // workers are covered too.
  for (const unsigned threads : {2u, 8u}) {
    // A new sweep for each count, so no progress or result is carried over from an earlier run.
    TResonanceSweep many(c.Params, list, c.Options);
    const std::vector<TResonancePoint> b = many.Run(threads);
    ASSERT_EQ(b.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      SCOPED_TRACE("threads " + std::to_string(threads) + ", w = " + std::to_string(list[i]));
      // Results must stand in the order of the list, whichever worker finishes first.
      EXPECT_EQ(b[i].W, list[i]);
      EXPECT_TRUE(SameBits(a[i].Amplitude, b[i].Amplitude));
      EXPECT_TRUE(SameBits(a[i].Phase, b[i].Phase));
      EXPECT_TRUE(SameBits(a[i].Time, b[i].Time));
      EXPECT_EQ(a[i].Periods, b[i].Periods);
      EXPECT_EQ(a[i].Status, b[i].Status);
    }
    EXPECT_TRUE(many.Finished());
  }
  for (const TResonancePoint& point : a) {
    SCOPED_TRACE("w = " + std::to_string(point.W));
    EXPECT_NE(point.Status, TPointStatus::Cancelled);
    EXPECT_NE(point.Status, TPointStatus::Fault);
    // A point may end without settling, and its phase is then not held to the range; only
    // Cancelled and Fault are ruled out for all points.
    if (point.Status != TPointStatus::Settled) continue;
    EXPECT_GE(point.Phase, EXTENDED_LITERAL(0.0));
    EXPECT_LE(point.Phase, std::numbers::pi_v<Extended>);
  }
  EXPECT_EQ(one.PointsDone(), c.Points);
}

INSTANTIATE_TEST_SUITE_P(Oscillators, WholeSweepTest, ::testing::ValuesIn(Sweeps),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                           return info.param.Name;
                         });

}  // namespace
