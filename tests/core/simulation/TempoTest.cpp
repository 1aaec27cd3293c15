// SPDX-License-Identifier: GPL-3.0-or-later
// A slower tempo runs the same motion in smaller pieces: at the same
// simulated time the model, its record and the peaks it reported are the
// same to the bit as at the full tempo, since running a steps and then b
// steps is running a + b steps.
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "MotionRecordTestSupport.h"
#include "OscillatorTestSupport.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"
#include "TTempo.h"

namespace {

TEST(TempoCaptionTest, EachTempoOfferedHasItsCaption) {
  const struct {
    int Divisor;
    std::string Caption;
  } rows[] = {{1, "1×"}, {2, "1/2×"}, {4, "1/4×"}, {10, "1/10×"}, {0, "1×"}, {3, ""}};
  for (const auto& row : rows)
    EXPECT_EQ(TTempo(row.Divisor).Caption(), row.Caption) << "divisor " << row.Divisor;
  EXPECT_EQ(TTempo().Caption(), std::string("1×"));
}

TEST(TempoStepsTest, TicksTakeTheFullTicksStepsInTurnAndKeepTheTempoExactly) {
  struct Row {
    int Divisor;
    std::vector<int> Steps;  // of the first ticks
  };
  const Row rows[] = {{1, {750, 750}},
                      {2, {375, 375, 375}},
                      {4, {187, 188, 187, 188, 187}},
                      {10, {75, 75, 75}},
                      {0, {750}}};  // a divisor below 1 is the full tempo
  for (const Row& row : rows) {
    SCOPED_TRACE("divisor " + std::to_string(row.Divisor));
    TTempo tempo(row.Divisor);
    for (const int steps : row.Steps) EXPECT_EQ(tempo.NextTickSteps(750), steps);
    // Every divisor's worth of ticks runs one full tick, from wherever it
    // starts.
    TTempo fresh(row.Divisor);
    fresh.NextTickSteps(750);
    int sum = 0;
    for (int i = 0; i < fresh.Divisor(); ++i) sum += fresh.NextTickSteps(750);
    EXPECT_EQ(sum, 750);
  }
  TTempo restarted(4);
  restarted.NextTickSteps(750);
  restarted.Restart();
  EXPECT_EQ(restarted.NextTickSteps(750), 187);
}

// Runs in pieces: a tempo's ticks, or (Divisor 0) the fixed pieces, round
// and round.
struct TempoCase {
  const char* Name;
  OscillatorParams Params;
  int Divisor;
  std::vector<int> Pieces;
  int FullTicks;
};

void PrintTo(const TempoCase& c, std::ostream* os) { *os << c.Name; }

class TempoBitsTest : public ::testing::TestWithParam<TempoCase> {};

void ExpectSameRecord(const TMotionRecord& actual, const TMotionRecord& expected) {
  ASSERT_EQ(actual.Size(), expected.Size());
  for (std::size_t i = 0; i < actual.Size(); ++i) {
    SCOPED_TRACE("sample " + std::to_string(i));
    ASSERT_EQ(std::memcmp(&actual.Sample(i), &expected.Sample(i), sizeof(TMotionSample)), 0);
  }
  ASSERT_EQ(actual.PeakCount(), expected.PeakCount());
  for (std::size_t i = 0; i < actual.PeakCount(); ++i) {
    EXPECT_EQ(actual.Peak(i).Step, expected.Peak(i).Step);
    EXPECT_TRUE(SameBits(actual.Peak(i).T, expected.Peak(i).T));
    EXPECT_TRUE(SameBits(actual.Peak(i).X, expected.Peak(i).X));
  }
}

TEST_P(TempoBitsTest, SameStatesSamplesAndPeaksAtTheSameSimulatedTime) {
  const TempoCase& c = GetParam();
  TMotionRecord fullRecord, slowRecord;
  TOscillatorModel full = MakeModel(c.Params);
  TOscillatorModel slow = MakeModel(c.Params);
  full.FRecord = &fullRecord;
  slow.FRecord = &slowRecord;
  full.ResetState();
  slow.ResetState();
  RecordingListener fullPeaks, slowPeaks;
  TTempo tempo(c.Divisor);
  std::size_t piece = 0;
  int fullTick = 0;
  for (int tick = 1; tick <= c.FullTicks; ++tick) {
    fullPeaks.StepsBefore = full.FStepCount;
    ASSERT_FALSE(full.Tick(&fullPeaks).Failed());
    // The slow model catches up with the full one, in its pieces.
    while (slow.FStepCount < full.FStepCount) {
      const int steps = c.Divisor > 0 ? tempo.NextTickSteps(slow.FStepsPerTick)
                                      : c.Pieces[piece++ % c.Pieces.size()];
      const auto left = static_cast<int>(full.FStepCount - slow.FStepCount);
      slowPeaks.StepsBefore = slow.FStepCount;
      ASSERT_FALSE(slow.Run(std::min(steps, left), &slowPeaks).Failed());
    }
    fullTick = tick;
    SCOPED_TRACE("after full tick " + std::to_string(fullTick));
    ASSERT_EQ(slow.FStepCount, full.FStepCount);
    ExpectSameModel(slow, full);
    if (HasFailure()) return;
  }
  ExpectSameRecord(slowRecord, fullRecord);
  ASSERT_EQ(slowPeaks.Peaks.size(), fullPeaks.Peaks.size());
  EXPECT_FALSE(fullPeaks.Peaks.empty());
  for (std::size_t i = 0; i < fullPeaks.Peaks.size(); ++i) {
    SCOPED_TRACE("peak " + std::to_string(i));
    EXPECT_EQ(slowPeaks.Peaks[i].Step, fullPeaks.Peaks[i].Step);
    EXPECT_PRED_FORMAT2(SameBits, slowPeaks.Peaks[i].XPrev1, fullPeaks.Peaks[i].XPrev1);
    EXPECT_PRED_FORMAT2(SameBits, slowPeaks.Peaks[i].X, fullPeaks.Peaks[i].X);
  }
}

const OscillatorParams AllForces{
    .FViscousCoeff = 0.3, .FFrictionCoeff = 0.05, .FForceAmplitude = 3, .FForceFrequency = 4};
const OscillatorParams Resonant{
    .FMass = 0.5, .FSpringCoeff = 8, .FForceAmplitude = 1, .FForceFrequency = 4};

INSTANTIATE_TEST_SUITE_P(
    Tempos, TempoBitsTest,
    ::testing::Values(TempoCase{"FullDefaults", {}, 1, {}, 60},
                      TempoCase{"HalfDefaults", {}, 2, {}, 60},
                      TempoCase{"QuarterDefaults", {}, 4, {}, 60},
                      TempoCase{"TenthDefaults", {}, 10, {}, 60},
                      TempoCase{"HalfAllForces", AllForces, 2, {}, 80},
                      TempoCase{"QuarterAllForces", AllForces, 4, {}, 80},
                      TempoCase{"TenthAllForces", AllForces, 10, {}, 80},
                      TempoCase{"QuarterDryFrictionAlone", {.FFrictionCoeff = 0.3}, 4, {}, 80},
                      TempoCase{"TenthResonance", Resonant, 10, {}, 80},
                      // Pieces that split samples and peaks anywhere.
                      TempoCase{"UnevenPieces", AllForces, 0, {1, 9, 10, 11, 333, 386, 7}, 80},
                      TempoCase{"SingleSteps", Resonant, 0, {1}, 30}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
