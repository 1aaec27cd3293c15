// SPDX-License-Identifier: GPL-3.0-or-later
// The peaks a tick reports.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FloatFormat.h"
#include "OscillatorTestSupport.h"
#include "TOscillatorModel.h"
#include "TickTestSupport.h"

namespace {

// A tick reports every peak that its steps find, with the step within the
// tick and the scaled values, and leaves the same model as the documented
// steps taken one by one; so does Step. A listener finds the model as it is
// right after the step of the peak.

class TickReportsPeaksTest : public ::testing::TestWithParam<RunCase> {};

// Four models leave one common start: ticked runs with a listener, silent without one, stepped
// through Step, and reference through DocumentedStep. Since reference sets the expected values, a
// mismatch tells which of the other three paths strayed.
TEST_P(TickReportsPeaksTest, SameAsTheDocumentedSteps) {
  TOscillatorModel ticked = MakeModel(GetParam().Params);
  TOscillatorModel silent = ticked;
  TOscillatorModel stepped = ticked;
  TOscillatorModel reference = ticked;
  RecordingListener listener;
  // The listener needs the ticked model's address to copy its state during the callback; after
  // Tick returns, later steps have overwritten that state.
  listener.Model = &ticked;
  std::vector<RecordedPeak> expected;
  std::vector<int> expectedInTick;
  std::vector<TOscillatorModel> expectedModels;
  // Counts steps across all ticks and is not reset, to match the listener's run-wide step numbers.
  long long run = 0;
  for (int tick = 1; tick <= GetParam().Ticks; ++tick) {
    const TTickResult result = ticked.Tick(&listener);
    ASSERT_FALSE(result.Failed());
    // The inner loop below takes a fixed 750 steps, so a tick of another length would put the
    // models out of line.
    ASSERT_EQ(result.StepsDone, 750);
    // Added only after the tick, because peaks inside it are offset by the steps of earlier ticks
    // alone: in the third tick the offset is 1500.
    listener.StepsBefore += result.StepsDone;
    ASSERT_FALSE(silent.Tick(nullptr).Failed());
    for (int step = 1; step <= 750; ++step) {
      ++run;
      const bool peak = stepped.Step();
      ASSERT_EQ(DocumentedStep(reference), peak) << "step " << run;
      if (peak) {
        // Both positions are read after the step, when the peak scaling has been applied to them.
        expected.push_back({run, reference.FXPrev1, reference.FX});
        expectedInTick.push_back(step);
        expectedModels.push_back(reference);
      }
    }
  }
  EXPECT_EQ(listener.StepsInTick, expectedInTick);
  // Equal sizes are asserted, not just expected, because the loop below indexes all three vectors
  // by the same i.
  ASSERT_EQ(listener.Peaks.size(), expected.size());
  ASSERT_EQ(listener.ModelAtPeak.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("peak at step " + std::to_string(expected[i].Step));
    EXPECT_EQ(listener.Peaks[i].Step, expected[i].Step);
    EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[i].XPrev1, expected[i].XPrev1);
    EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[i].X, expected[i].X);
    ExpectSameModel(listener.ModelAtPeak[i], expectedModels[i]);
  }
  ExpectSameModel(ticked, reference);
  // The run without a listener must end in the same state, so reporting peaks may not alter the
  // arithmetic.
  ExpectSameModel(silent, reference);
  ExpectSameModel(stepped, reference);
}

// Parameters that a case does not name keep their defaults. Forty ticks are 30000 steps, or 3 s of
// model time.
INSTANTIATE_TEST_SUITE_P(Runs, TickReportsPeaksTest,
                         ::testing::Values(RunCase{"Defaults", {}, 40},
                                           RunCase{"DryFrictionCreep", {.FFrictionCoeff = 0.5}, 30},
                                           RunCase{"DampedAndDriven",
                                                   {.FViscousCoeff = 0.5,
                                                    .FFrictionCoeff = 0.1,
                                                    .FForceAmplitude = 3.0,
                                                    .FForceFrequency = 4.0},
                                                   40},
                                           RunCase{"NegativeStart",
                                                   {.FViscousCoeff = 0.2, .FX0 = -3.0, .FV0 = 1.0},
                                                   40}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
