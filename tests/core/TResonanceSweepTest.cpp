// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TResonanceSweep.h"
#include "TextbookResponse.h"

namespace {

// Measures the steady response of the driven oscillator at given drive frequencies and checks
// amplitude, phase lag and the status each point ends with. Single points go straight through
// Measure; a TResonanceSweep takes a whole list, either with Run or with Start followed by Cancel,
// Wait and Results. Results of different thread counts are compared over the ten bytes that hold
// an x87 extended value, because the padding behind them may differ between equal values. The
// thread tests count the process's threads before and after a sweep to see that no worker is left.
bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Threads of this process, from /proc.
int ThreadsOfProcess() {
  int count = 0;
  // Each entry is one thread, the calling one included, so the tests use only the difference
  // between two counts.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
    ++count;
  return count;
}

struct ViscousCase {
  const char* Name;
  TOscillatorParameters Params;
  double W;
};

void PrintTo(const ViscousCase& c, std::ostream* os) { *os << c.Name; }

class SweepAgainstTextbookTest : public ::testing::TestWithParam<ViscousCase> {};

// With damping strong enough that the 0.9993 peak correction hardly matters,
// the measured curve is the textbook one.
TEST_P(SweepAgainstTextbookTest, AmplitudeAndPhaseWithinOnePercent) {
  const ViscousCase& c = GetParam();
  const TResonancePoint point = TResonanceSweep::Measure(c.Params, c.W, {});
  EXPECT_EQ(point.Status, TPointStatus::Settled);
  EXPECT_LT(point.Time, 300.0L);
  EXPECT_EQ(point.Periods, 5);
  const Extended a = TextbookAmplitude(c.Params, c.W);
  // The amplitude margin scales with the expected value, while the phase margin below is an
  // absolute 0.01.
  EXPECT_NEAR(static_cast<double>(point.Amplitude), static_cast<double>(a),
              0.01 * static_cast<double>(a));
  EXPECT_NEAR(static_cast<double>(point.Phase), static_cast<double>(TextbookPhase(c.Params, c.W)),
              0.01);
}

// 4.47213595499958 is sqrt(20), the undamped resonance sqrt(k/m) for m 0.5 and k 10. StiffAndFast
// has its own at sqrt(80/0.2) = 20, so its drive at 25 lies above resonance. The differing start
// values must not show in the result, since the free motion has died away by then.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, SweepAgainstTextbookTest,
    ::testing::Values(
        ViscousCase{"WellBelowResonance", {.FViscousCoeff = 1.0, .FForceAmplitude = 1.0}, 1.0},
        ViscousCase{
            "AtResonance", {.FViscousCoeff = 1.0, .FForceAmplitude = 1.0}, 4.47213595499958},
        ViscousCase{"WellAbove", {.FViscousCoeff = 1.0, .FForceAmplitude = 1.0}, 9.0},
        ViscousCase{"StiffAndFast",
                    {.FMass = 0.2,
                     .FSpringCoeff = 80.0,
                     .FViscousCoeff = 2.0,
                     .FX0 = 0.0,
                     .FForceAmplitude = 5.0},
                    25.0},
        ViscousCase{"FromRestNegativeStart",
                    {.FViscousCoeff = 2.0, .FX0 = -3.0, .FV0 = 1.0, .FForceAmplitude = 3.0},
                    3.0},
        ViscousCase{"SlowDrive", {.FViscousCoeff = 1.0, .FForceAmplitude = 2.0}, 0.3}),
    [](const ::testing::TestParamInfo<ViscousCase>& info) { return info.param.Name; });

TEST(ResonanceSweepTest, UndampedBeatsDoNotSettleBeforeTheLimit) {
  // Near resonance without damping the free motion beats against the driven
  // one; only the peak correction takes it away, far slower than this limit.
  TSweepOptions options;
  // The beat between 4.2 and the resonance near 4.472 lasts about 2*pi/0.272 = 23 s, longer than
  // this limit.
  options.TimeLimit = 20.0L;
  const TResonancePoint point =
      TResonanceSweep::Measure({.FX0 = 2.0, .FForceAmplitude = 1.0}, 4.2, options, nullptr);
  EXPECT_EQ(point.Status, TPointStatus::TimeLimit);
  EXPECT_GE(point.Time, 20.0L);
  // The same count as for a settled point, so only Status tells the two apart.
  EXPECT_EQ(point.Periods, 5);
}

TEST(ResonanceSweepTest, BlockAtRestWithoutDriveSettlesAtZero) {
  // With no motion there is no amplitude to compare relative to, yet the point must still settle.
  // The phase is left unchecked because it has no meaning here.
  const TResonancePoint point = TResonanceSweep::Measure({.FX0 = 0.0}, 2.0, {});
  EXPECT_EQ(point.Status, TPointStatus::Settled);
  EXPECT_EQ(point.Amplitude, 0.0L);
}

TEST(ResonanceSweepTest, ArithmeticFaultIsReported) {
  // The step divides the force by the mass, and the fault comes back in the point, not as an
  // exception.
  const TResonancePoint point = TResonanceSweep::Measure({.FMass = 0.0}, 2.0, {});
  EXPECT_EQ(point.Status, TPointStatus::Fault);
  ASSERT_TRUE(point.Fault.has_value());
  EXPECT_EQ(*point.Fault, TArithmeticFault::DivisionByZero);
}

TEST(ResonanceSweepTest, DryFrictionLowersTheAmplitudeAndDelaysTheResponse) {
  // Dry friction adds a drag of constant size against the motion: the
  // amplitude falls below the viscous one and the lag grows.
  const TOscillatorParameters viscous{.FViscousCoeff = 1.0, .FForceAmplitude = 5.0};
  TOscillatorParameters both = viscous;
  both.FFrictionCoeff = 0.1;
  const TResonancePoint plain = TResonanceSweep::Measure(viscous, 3.0, {});
  const TResonancePoint rough = TResonanceSweep::Measure(both, 3.0, {});
  ASSERT_EQ(rough.Status, TPointStatus::Settled);
  EXPECT_LT(rough.Amplitude, plain.Amplitude);
  // Phase is a lag: a larger value means x follows the force later.
  EXPECT_GT(rough.Phase, plain.Phase);
}

TEST(ResonanceSweepTest, FrequencyListSpansBothEnds) {
  const std::vector<double> list = TResonanceSweep::Frequencies(1.0, 2.0, 5);
  // The step is (2 - 1) / (5 - 1) = 0.25, and these values are exact in binary, so plain equality
  // holds.
  EXPECT_EQ(list, (std::vector<double>{1.0, 1.25, 1.5, 1.75, 2.0}));
  // A single point has no step, as n - 1 would be zero; it is the lower end.
  EXPECT_EQ(TResonanceSweep::Frequencies(3.0, 9.0, 1), std::vector<double>{3.0});
  const std::vector<double> sixty = TResonanceSweep::Frequencies(0.2, 2.0, 60);
  EXPECT_EQ(sixty.size(), 60u);
  EXPECT_EQ(sixty.front(), 0.2);
  // The step 1.8/59 is rounded, yet the last value must be exactly the upper end.
  EXPECT_EQ(sixty.back(), 2.0);
  EXPECT_THROW(TResonanceSweep::Frequencies(1.0, 2.0, 0), std::invalid_argument);
}

TEST(ResonanceSweepTest, RefusesFrequenciesThatAreNotPositiveAndFinite) {
  for (const double w : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
    // The bad value comes second, so checking only the first entry would not be enough.
    EXPECT_THROW(TResonanceSweep({}, {1.0, w}), std::invalid_argument) << w;
  }
}

TEST(ResonanceSweepTest, SameResultsForAnyNumberOfThreads) {
  const TOscillatorParameters p{
      .FViscousCoeff = 0.5, .FFrictionCoeff = 0.02, .FForceAmplitude = 2.0};
  const std::vector<double> list = TResonanceSweep::Frequencies(1.0, 8.0, 7);
  TResonanceSweep one(p, list);
  TResonanceSweep three(p, list);
  const std::vector<TResonancePoint> a = one.Run(1);
  const std::vector<TResonancePoint> b = three.Run(3);
  ASSERT_EQ(a.size(), list.size());
  ASSERT_EQ(b.size(), list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE("w = " + std::to_string(list[i]));
    // Results stand in the order of the list, whichever worker finishes first.
    EXPECT_EQ(a[i].W, list[i]);
    EXPECT_EQ(b[i].W, list[i]);
    EXPECT_TRUE(SameBits(a[i].Amplitude, b[i].Amplitude));
    EXPECT_TRUE(SameBits(a[i].Phase, b[i].Phase));
    EXPECT_TRUE(SameBits(a[i].Time, b[i].Time));
    EXPECT_EQ(a[i].Status, b[i].Status);
    // Two cancelled points could also agree with each other, so that case is ruled out.
    EXPECT_NE(a[i].Status, TPointStatus::Cancelled);
  }
  EXPECT_EQ(one.PointsDone(), 7);
  EXPECT_TRUE(three.Finished());
}

TEST(ResonanceSweepTest, CancelMidSweepStopsEveryWorker) {
  // Undamped points run to the time limit, so a cancel after the first
  // finished point catches the other worker in the middle of its run.
  const int before = ThreadsOfProcess();
  std::vector<TResonancePoint> results;
  {
    TSweepOptions options;
    options.TimeLimit = 60.0L;
    TResonanceSweep sweep({.FForceAmplitude = 1.0}, TResonanceSweep::Frequencies(4.0, 5.0, 8),
                          options);
    sweep.Start(2);
    while (sweep.PointsDone() == 0) std::this_thread::yield();
    sweep.Cancel();
    sweep.Wait();
    EXPECT_TRUE(sweep.Finished());
    // Wait must have joined the workers, not just seen their last point done.
    EXPECT_EQ(ThreadsOfProcess(), before);
    // Cancelled points count as done too.
    EXPECT_EQ(sweep.PointsDone(), 8);
    results = sweep.Results();
  }
  int cancelled = 0;
  for (const TResonancePoint& point : results) {
    if (point.Status == TPointStatus::Cancelled) ++cancelled;
  }
  // Of the 8 points, each of the 2 workers may have finished one before the cancel took hold,
  // which leaves 6.
  EXPECT_GE(cancelled, 6);
}

TEST(ResonanceSweepTest, DestroyingARunningSweepCancelsAndJoins) {
  const int before = ThreadsOfProcess();
  {
    TResonanceSweep sweep({.FForceAmplitude = 1.0}, TResonanceSweep::Frequencies(4.0, 5.0, 4));
    sweep.Start(2);
    // Shows that workers really were running, without which the last check would prove nothing.
    EXPECT_GT(ThreadsOfProcess(), before);
  }
  EXPECT_EQ(ThreadsOfProcess(), before);
}

}  // namespace
