// SPDX-License-Identifier: GPL-3.0-or-later
// What a run records: samples equal to the model's state every 10 steps,
// the peaks with their steps.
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

// A run recorded by Tick against the same run taken step by step without a
// record, for several sets of parameters, with or without a peak listener,
// and with ticks of the program's interval or far longer ones, which take
// hundreds of samples each.
struct RecordRunCase {
  const char* Name;
  OscillatorParams Params;
  int Ticks;
  bool Listener;
  // Last and with a default, so that a case can leave it out and run at the program's own
  // interval.
  std::uint32_t IntervalMs = kTickIntervalMs;
};

void PrintTo(const RecordRunCase& c, std::ostream* os) { *os << c.Name; }

class RecordRunTest : public ::testing::TestWithParam<RecordRunCase> {};

TEST_P(RecordRunTest, SamplesAreTheStateEveryTenStepsAndPeaksCarryTheirStep) {
  const RecordRunCase& c = GetParam();
  TMotionRecord record;
  TOscillatorModel ticked = StartedModel(c.Params, c.IntervalMs);
  // Attached before the reset and the first tick, so that the record also holds the state at step
  // 0.
  ticked.FRecord = &record;
  ticked.ResetState();
  TOscillatorModel stepped = StartedModel(c.Params, c.IntervalMs);
  RecordingListener listener;
  for (int tick = 0; tick < c.Ticks; ++tick) {
    ASSERT_FALSE(ticked.Tick(c.Listener ? &listener : nullptr).Failed());
  }
  // Widened before the multiplication, so that the product is formed in 64 bits.
  const std::int64_t steps = static_cast<std::int64_t>(c.Ticks) * ticked.FStepsPerTick;
  EXPECT_EQ(ticked.FStepCount, steps);
  // The extra one is the sample of step 0: 200 steps give samples at 0, 10, ... 200, which is 21.
  ASSERT_EQ(record.Size(), static_cast<std::size_t>(steps / 10 + 1));

  std::size_t peak = 0;
  for (std::int64_t step = 0; step <= steps; ++step) {
    // At step 0 the short circuit leaves the model unstepped, so its initial state is compared
    // first. Every later pass must call Step exactly once, ahead of the skip below, or the two
    // runs drift apart.
    if (step > 0 && stepped.Step()) {
      // Stops the test before a peak beyond the recorded ones is read.
      ASSERT_LT(peak, record.PeakCount()) << "step " << step;
      EXPECT_EQ(record.Peak(peak).Step, step);
      // The peak's position is the middle one of the three compared, as the step left it: already
      // scaled by 0.9993. Its time is the one after the step.
      EXPECT_EQ(record.Peak(peak).X, static_cast<double>(stepped.FXPrev1));
      EXPECT_EQ(record.Peak(peak).T, static_cast<double>(stepped.FTime));
      ++peak;
    }
    if (step % 10 != 0) continue;
    // Step / 10 is the index only while no sample has been pushed out, so a case's run must fit
    // the record's default capacity.
    const TMotionSample& s = record.Sample(static_cast<std::size_t>(step / 10));
    const TOscillatorModel& m = stepped;
    SCOPED_TRACE("step " + std::to_string(step));
    ASSERT_EQ(s.T, static_cast<double>(m.FTime));
    ASSERT_EQ(s.X, static_cast<double>(m.FX));
    ASSERT_EQ(s.V, static_cast<double>(m.FV));
    // Written with the negation first, and compared exactly after rounding to double.
    ASSERT_EQ(s.SpringForce, static_cast<double>((-m.FX) * m.FSpringCoeff));
    ASSERT_EQ(s.InternalForce, static_cast<double>(m.InternalForce(m.FX, m.FV)));
    // At time 0 the cosine is 1, so the drive is the whole amplitude. Later the function gets the
    // time one step back, where the step just taken began.
    const Extended drive =
        step == 0 ? m.FForceAmplitude
                  : m.DrivingForce(m.FForceAmplitude, m.FForceFrequency, m.FTime - m.FTimeStep, 0);
    // Subtracting the time step can round, so this force alone is compared with a tolerance. It
    // grows with the force, 4e-15 at a drive of 3, and the 1 keeps it above zero when the drive
    // vanishes.
    ASSERT_NEAR(s.DrivingForce, static_cast<double>(drive),
                1e-15 * (1 + static_cast<double>(Abs(drive))));
    ASSERT_EQ(s.KineticEnergy, static_cast<double>(m.FMass * m.FV * m.FV / 2));
    ASSERT_EQ(s.PotentialEnergy, static_cast<double>(m.FSpringCoeff * m.FX * m.FX / 2));
  }
  // The loop finds peaks missing from the record; this finds surplus ones.
  EXPECT_EQ(peak, record.PeakCount());
  // Recording changed none of the model's numbers.
  ExpectSameModel(ticked, stepped);
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, RecordRunTest,
    ::testing::Values(
        RecordRunCase{"DefaultsPastFourPeaks", {}, 80, false},
        RecordRunCase{"DefaultsWithListener", {}, 80, true},
        RecordRunCase{"AllForces",
                      {.FViscousCoeff = 0.5,
                       .FFrictionCoeff = 0.1,
                       .FForceAmplitude = 3,
                       .FForceFrequency = 4},
                      40,
                      true},
        RecordRunCase{"DryFrictionCreeping", {.FFrictionCoeff = 0.3}, 60, false},
        RecordRunCase{"NegativeStartWithDrive",
                      {.FX0 = -3, .FV0 = 5, .FForceAmplitude = 2, .FForceFrequency = 4.5},
                      30,
                      true},
        RecordRunCase{"SecondLongTicks",
                      {.FViscousCoeff = 0.1, .FForceAmplitude = 1, .FForceFrequency = 4},
                      4,
                      false,
                      1000},
        RecordRunCase{"SecondLongTicksWithListener", {.FFrictionCoeff = 0.02}, 4, true, 1000},
        RecordRunCase{"OddIntervalSamplesAcrossTicks",
                      {.FForceAmplitude = 2, .FForceFrequency = 3},
                      25,
                      true,
                      33}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
