// SPDX-License-Identifier: GPL-3.0-or-later
// Samples keep the forces and energies of the parameters of their tick.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <new>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ExtendedTestSupport.h"
#include "MotionCsv.h"
#include "MotionRecordTestSupport.h"
#include "OscillatorTestSupport.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"

namespace {

// Parameters changed between two ticks: the samples before the change keep
// the forces and energies of the old ones, those after get the new ones,
// whether the samples are read as the run goes or only at its end.
struct LawChangeCase {
  const char* Name;
  OscillatorParams Params;
  void (*Change)(TOscillatorModel&);
  bool ReadEveryTick;
};

void PrintTo(const LawChangeCase& c, std::ostream* os) { *os << c.Name; }

class RecordLawChangeTest : public ::testing::TestWithParam<LawChangeCase> {};

TEST_P(RecordLawChangeTest, SamplesKeepTheParametersOfTheirTick) {
  const LawChangeCase& c = GetParam();
  TMotionRecord record;
  TOscillatorModel ticked = MakeModel(c.Params);
  ticked.FRecord = &record;
  ticked.ResetState();
  TOscillatorModel stepped = MakeModel(c.Params);
  std::vector<TOscillatorModel> states{stepped};
  for (int tick = 0; tick < 6; ++tick) {
    if (tick == 3) {
      c.Change(ticked);
      c.Change(stepped);
    }
    ASSERT_FALSE(ticked.Tick(nullptr).Failed());
    for (int step = 1; step <= ticked.FStepsPerTick; ++step) {
      stepped.Step();
      if (step % 10 == 0) states.push_back(stepped);
    }
    if (c.ReadEveryTick) (void)record.Sample(record.Size() - 1);
  }
  ExpectSamplesOf(record, states);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RecordLawChangeTest,
    ::testing::Values(LawChangeCase{"SpringAndMassReadAtTheEnd",
                                    {},
                                    [](TOscillatorModel& m) {
                                      m.FSpringCoeff = 25;
                                      m.FMass = 2;
                                    },
                                    false},
                      LawChangeCase{"SpringAndMassReadEveryTick",
                                    {},
                                    [](TOscillatorModel& m) {
                                      m.FSpringCoeff = 25;
                                      m.FMass = 2;
                                    },
                                    true},
                      LawChangeCase{"FrictionAndViscosity",
                                    {.FViscousCoeff = 0.1, .FFrictionCoeff = 0.05},
                                    [](TOscillatorModel& m) {
                                      m.FViscousCoeff = 0.4;
                                      m.FFrictionCoeff = 0.2;
                                    },
                                    false},
                      // -0 and +0 compare equal but give forces of other signs.
                      LawChangeCase{
                          "SpringFromZeroToNegativeZero",
                          {.FSpringCoeff = 0},
                          [](TOscillatorModel& m) { m.FSpringCoeff = -EXTENDED_LITERAL(0.0); },
                          false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace

namespace {

// The driving force of `m`'s parameters at its own t, as a sample holds it.
double DriveOf(const TOscillatorModel& m) {
  return static_cast<double>(extendedtest::LibraryCos(m.FTime * m.FForceFrequency + m.FForcePhase) *
                             m.FForceAmplitude);
}

// Each change of the parameters during the motion is noted once, at the
// state it came into force at (between samples here, as at a slower tempo,
// or right on one), worked out under the parameters before and after it; the
// samples and the changes come in their order; a reset forgets the changes.
TEST(RecordLawChangeNoteTest, ChangesAreNotedAtTheirStateUnderBothParameters) {
  const OscillatorParams first{
      .FViscousCoeff = 0.1, .FFrictionCoeff = 0.05, .FForceAmplitude = 2, .FForceFrequency = 3};
  const OscillatorParams second{.FMass = 2,
                                .FSpringCoeff = 25,
                                .FViscousCoeff = 0.4,
                                .FFrictionCoeff = 0.2,
                                .FForceAmplitude = 1,
                                .FForceFrequency = 5};
  TMotionRecord record;
  TOscillatorModel model = MakeModel(first);
  model.FRecord = &record;
  model.ResetState();
  // Before each change, the state it comes into force at under the old
  // parameters; after it, under the new.
  std::vector<std::pair<TOscillatorModel, TOscillatorModel>> states;
  const auto change = [&](const OscillatorParams& p) {
    TOscillatorModel before = model;
    model.SetParameters(p);
    states.emplace_back(before, model);
  };
  ASSERT_FALSE(model.Run(187, nullptr).Failed());  // samples 0..18, steps 0..180
  change(second);
  ASSERT_FALSE(model.Run(188, nullptr).Failed());  // to step 375: samples 19..37
  model.SetParameters(second);                     // the same: no change
  ASSERT_FALSE(model.Run(5, nullptr).Failed());    // to step 380, a sample's: 38
  change(first);
  model.Step();  // step 381
  EXPECT_EQ(record.SamplesAdded(), 39u);
  ASSERT_EQ(record.LawChangeCount(), 2u);
  const std::uint64_t samples[] = {19, 39};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE("change " + std::to_string(i));
    const TLawChange& c = record.LawChange(i);
    EXPECT_EQ(c.Sample, samples[i]);
    ExpectSampleOf(c.Before, states[i].first);
    ExpectSampleOf(c.After, states[i].second);
    EXPECT_TRUE(SameBits(c.Before.DrivingForce, DriveOf(states[i].first)));
    EXPECT_TRUE(SameBits(c.After.DrivingForce, DriveOf(states[i].second)));
  }
  // The second change came right at sample 38: its state is that sample's.
  EXPECT_TRUE(SameBits(record.LawChange(1).Before.X, record.Sample(38).X));
  EXPECT_TRUE(SameBits(record.LawChange(1).Before.KineticEnergy, record.Sample(38).KineticEnergy));

  // The second change waits for a sample after it; the first comes before
  // sample 19, also when the visit starts there, and not when it starts
  // later.
  ASSERT_FALSE(model.Run(9, nullptr).Failed());  // to step 390: sample 39
  for (const std::size_t from : {0u, 19u, 20u}) {
    SCOPED_TRACE("from " + std::to_string(from));
    std::vector<std::string> seen;
    record.ForEachSampleAndChange(
        from, record.Size(),
        [&](const TMotionSample& s) {
          const long n = std::lround(s.T * 1000);  // one sample a millisecond
          if ((n >= 18 && n <= 20) || n >= 38) seen.push_back("sample " + std::to_string(n));
        },
        [&](const TLawChange& c) { seen.push_back("change " + std::to_string(c.Sample)); });
    std::vector<std::string> expected = {"sample 18", "change 19", "sample 19", "sample 20",
                                         "sample 38", "change 39", "sample 39"};
    if (from == 19) expected.erase(expected.begin());
    if (from == 20) expected.erase(expected.begin(), expected.begin() + 3);
    EXPECT_EQ(seen, expected);
  }

  model.ResetState();
  EXPECT_EQ(record.LawChangeCount(), 0u);
  // A change before the first step after the reset is the first sample's
  // parameters, not a change.
  model.SetParameters(second);
  ASSERT_FALSE(model.Tick(nullptr).Failed());
  EXPECT_EQ(record.LawChangeCount(), 0u);
}

}  // namespace
