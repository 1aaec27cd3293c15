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
                      LawChangeCase{"SpringFromZeroToNegativeZero",
                                    {.FSpringCoeff = 0},
                                    [](TOscillatorModel& m) { m.FSpringCoeff = -0.0L; },
                                    false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
