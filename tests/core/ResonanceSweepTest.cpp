// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "SweepRefusal.h"
#include "TResonanceSweep.h"
#include "TextbookResponse.h"

namespace {

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Threads of this process, from /proc.
int ThreadsOfProcess() {
  int count = 0;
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
  EXPECT_NEAR(static_cast<double>(point.Amplitude), static_cast<double>(a),
              0.01 * static_cast<double>(a));
  EXPECT_NEAR(static_cast<double>(point.Phase), static_cast<double>(TextbookPhase(c.Params, c.W)),
              0.01);
}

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
        ViscousCase{"SlowDrive", {.FViscousCoeff = 1.0, .FForceAmplitude = 2.0}, 0.3},
        ViscousCase{"Overdamped", {.FViscousCoeff = 20.0, .FForceAmplitude = 1.0}, 3.0},
        ViscousCase{"LightDampingAtResonance",
                    {.FMass = 0.5,
                     .FSpringCoeff = 8.0,
                     .FViscousCoeff = 0.1,
                     .FX0 = 0.0,
                     .FForceAmplitude = 1.0},
                    4.0}),
    [](const ::testing::TestParamInfo<ViscousCase>& info) { return info.param.Name; });

TEST(ResonanceSweepTest, ArithmeticFaultIsReported) {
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
  EXPECT_GT(rough.Phase, plain.Phase);
}

TEST(ResonanceSweepTest, FrequencyListSpansBothEnds) {
  const std::vector<double> list = TResonanceSweep::Frequencies(1.0, 2.0, 5);
  EXPECT_EQ(list, (std::vector<double>{1.0, 1.25, 1.5, 1.75, 2.0}));
  EXPECT_EQ(TResonanceSweep::Frequencies(3.0, 9.0, 1), std::vector<double>{3.0});
  const std::vector<double> sixty = TResonanceSweep::Frequencies(0.2, 2.0, 60);
  EXPECT_EQ(sixty.size(), 60u);
  EXPECT_EQ(sixty.front(), 0.2);
  EXPECT_EQ(sixty.back(), 2.0);
  EXPECT_THROW(TResonanceSweep::Frequencies(1.0, 2.0, 0), std::invalid_argument);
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
    EXPECT_EQ(ThreadsOfProcess(), before);
    EXPECT_EQ(sweep.PointsDone(), 8);
    results = sweep.Results();
  }
  int cancelled = 0;
  for (const TResonancePoint& point : results) {
    if (point.Status == TPointStatus::Cancelled) ++cancelled;
  }
  EXPECT_GE(cancelled, 6);
}

TEST(ResonanceSweepTest, DestroyingARunningSweepCancelsAndJoins) {
  const int before = ThreadsOfProcess();
  {
    TResonanceSweep sweep({.FForceAmplitude = 1.0}, TResonanceSweep::Frequencies(4.0, 5.0, 4));
    sweep.Start(2);
    EXPECT_GT(ThreadsOfProcess(), before);
  }
  EXPECT_EQ(ThreadsOfProcess(), before);
}

// --- Refusals -------------------------------------------------------------

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr TOscillatorParameters Driven{.FViscousCoeff = 1.0, .FForceAmplitude = 1.0};

struct RefusalCase {
  const char* Name;
  TOscillatorParameters Params;
  double From, To;
  int Points;
  TSweepRefusal Expected;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.Name; }

TOscillatorParameters WithMass(double m) {
  TOscillatorParameters p = Driven;
  p.FMass = m;
  return p;
}

class SweepRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// The 0.1 ms step gives 20 steps a period at w = 2*pi/(20*0.0001) = 3141.59 rad/s.
TEST_P(SweepRefusalTest, CheckSweepAndTheSweepRefuseAlike) {
  const RefusalCase& c = GetParam();
  EXPECT_EQ(CheckSweep(c.Params, c.From, c.To, c.Points), c.Expected);
  if (c.Points < 1) return;
  const std::vector<double> list = TResonanceSweep::Frequencies(c.From, c.To, c.Points);
  if (c.Expected == TSweepRefusal::None) {
    EXPECT_NO_THROW(TResonanceSweep(c.Params, list));
  } else {
    EXPECT_THROW(TResonanceSweep(c.Params, list), std::invalid_argument);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SweepRefusalTest,
    ::testing::Values(
        RefusalCase{"Accepted", Driven, 0.5, 20.0, 60, TSweepRefusal::None},
        RefusalCase{"OnePoint", Driven, 3.0, 3.0, 1, TSweepRefusal::None},
        RefusalCase{"DownwardRange", Driven, 20.0, 0.5, 7, TSweepRefusal::None},
        RefusalCase{"NoDrive", {.FViscousCoeff = 1.0}, 1.0, 9.0, 9, TSweepRefusal::NoDrive},
        RefusalCase{"NoDriveBeforeNoMass", {.FMass = 0.0}, 1.0, 9.0, 9, TSweepRefusal::NoDrive},
        RefusalCase{"ZeroMass", WithMass(0.0), 1.0, 9.0, 9, TSweepRefusal::NoMass},
        RefusalCase{"NegativeMass", WithMass(-0.5), 1.0, 9.0, 9, TSweepRefusal::NoMass},
        RefusalCase{"InfiniteMass", WithMass(Inf), 1.0, 9.0, 9, TSweepRefusal::NoMass},
        RefusalCase{"MassNotANumber", WithMass(NaN), 1.0, 9.0, 9, TSweepRefusal::NoMass},
        RefusalCase{"NoPoints", Driven, 1.0, 9.0, 0, TSweepRefusal::RangeNotPositive},
        RefusalCase{"ZeroStart", Driven, 0.0, 9.0, 9, TSweepRefusal::RangeNotPositive},
        RefusalCase{"NegativeEnd", Driven, 1.0, -9.0, 9, TSweepRefusal::RangeNotPositive},
        RefusalCase{"InfiniteEnd", Driven, 1.0, Inf, 9, TSweepRefusal::RangeNotPositive},
        RefusalCase{"StartNotANumber", Driven, NaN, 9.0, 9, TSweepRefusal::RangeNotPositive},
        // Both ends positive, but the last point rounds to 0.
        RefusalCase{"LastPointRoundsToZero", Driven, 1e300, 1e-300, 3,
                    TSweepRefusal::RangeNotPositive},
        RefusalCase{"RangeBeforeSteps", Driven, -1.0, 5000.0, 9, TSweepRefusal::RangeNotPositive},
        RefusalCase{"TwentyStepsAPeriod", Driven, 1.0, 3141.0, 2, TSweepRefusal::None},
        RefusalCase{"JustUnderTwentySteps", Driven, 1.0, 3142.0, 2,
                    TSweepRefusal::TooFewStepsPerPeriod},
        RefusalCase{"FarTooFast", Driven, 1e5, 1e20, 3, TSweepRefusal::TooFewStepsPerPeriod}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.Name; });

TEST(ResonanceSweepTest, MeasureRefusesFrequenciesItCannotMeasure) {
  for (const double w : {0.0, -1.0, Inf, NaN, 3142.0, 2e17}) {
    EXPECT_THROW(TResonanceSweep::Measure(Driven, w, {}), std::invalid_argument) << w;
  }
}

// --- Where a point starts, and when it is steady ----------------------------

struct StartCase {
  const char* Name;
  TOscillatorParameters Params;  // with the cold start's x0 and v0
  double W;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.Name; }

TSweepOptions StartingWarm(bool warm) {
  TSweepOptions options;
  options.WarmStart = warm;
  return options;
}

class WarmAndColdStartTest : public ::testing::TestWithParam<StartCase> {};

// A start at the textbook steady state and a start from the panel's x0 and
// v0 reach one steady state: the same amplitude and phase within the settle
// tolerance (each may be off by the tolerance, so twice that apart), and
// the warm start gets there sooner.
TEST_P(WarmAndColdStartTest, ReachTheSameSteadyState) {
  const StartCase& c = GetParam();
  const TSweepOptions options;
  const TResonancePoint warm = TResonanceSweep::Measure(c.Params, c.W, StartingWarm(true));
  const TResonancePoint cold = TResonanceSweep::Measure(c.Params, c.W, StartingWarm(false));
  ASSERT_EQ(warm.Status, TPointStatus::Settled);
  ASSERT_EQ(cold.Status, TPointStatus::Settled);
  const double tolerance = 2 * static_cast<double>(options.Tolerance);
  EXPECT_NEAR(static_cast<double>(warm.Amplitude / cold.Amplitude), 1.0, tolerance);
  EXPECT_NEAR(static_cast<double>(warm.Phase), static_cast<double>(cold.Phase), tolerance);
  EXPECT_LT(warm.Time, cold.Time);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, WarmAndColdStartTest,
    ::testing::Values(
        StartCase{"BelowResonance", {.FViscousCoeff = 1.0, .FForceAmplitude = 1.0}, 1.5},
        StartCase{"AtResonance", {.FViscousCoeff = 1.0, .FForceAmplitude = 1.0}, 4.47213595499958},
        StartCase{"AboveResonance", {.FViscousCoeff = 1.0, .FForceAmplitude = 1.0}, 12.0},
        StartCase{"LightDampingNearResonance",
                  {.FMass = 0.5, .FSpringCoeff = 8.0, .FViscousCoeff = 0.1, .FForceAmplitude = 1.0},
                  3.8},
        StartCase{"Overdamped", {.FViscousCoeff = 20.0, .FV0 = -3.0, .FForceAmplitude = 1.0}, 3.0},
        StartCase{"FastDrive",
                  {.FViscousCoeff = 2.0, .FX0 = -1.0, .FV0 = 4.0, .FForceAmplitude = 1.0},
                  500.0},
        // Dry friction beside the viscous force: the warm start is the
        // viscous textbook state, dry friction left out.
        StartCase{"DryFrictionAtResonance",
                  {.FViscousCoeff = 1.0, .FFrictionCoeff = 0.05, .FForceAmplitude = 3.0},
                  4.47213595499958},
        StartCase{"DryFrictionAbove",
                  {.FViscousCoeff = 0.5, .FFrictionCoeff = 0.1, .FForceAmplitude = 5.0},
                  7.0}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.Name; });

struct FastDriveStart {
  const char* Name;
  double X0, V0;
};

void PrintTo(const FastDriveStart& c, std::ostream* os) { *os << c.Name; }

class FarFromTheStartTest : public ::testing::TestWithParam<FastDriveStart> {};

// Far above the natural frequency the drive's periods agree long before the
// free swing from the start has died away (it moves x slowly against a
// drive period): a cold start must still not settle before it has gone, so
// the settled amplitude is the textbook one whatever x0 and v0.
TEST_P(FarFromTheStartTest, SettledAmplitudeDoesNotDependOnTheStart) {
  TOscillatorParameters p{.FViscousCoeff = 2.0, .FForceAmplitude = 1.0};
  p.FX0 = GetParam().X0;
  p.FV0 = GetParam().V0;
  for (const double w : {500.0, 1000.0}) {
    SCOPED_TRACE("w = " + std::to_string(w));
    const TResonancePoint cold = TResonanceSweep::Measure(p, w, StartingWarm(false));
    const TResonancePoint warm = TResonanceSweep::Measure(p, w, StartingWarm(true));
    ASSERT_EQ(cold.Status, TPointStatus::Settled);
    const Extended textbook = TextbookAmplitude(p, w);
    EXPECT_NEAR(static_cast<double>(cold.Amplitude / textbook), 1.0, 0.01);
    EXPECT_NEAR(static_cast<double>(cold.Amplitude / warm.Amplitude), 1.0, 0.002);
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, FarFromTheStartTest,
                         ::testing::Values(FastDriveStart{"Displaced", 2.0, 0.0},
                                           FastDriveStart{"AtRest", 0.0, 0.0},
                                           FastDriveStart{"Thrown", -3.0, 40.0}),
                         [](const ::testing::TestParamInfo<FastDriveStart>& info) {
                           return info.param.Name;
                         });

struct UndampedCase {
  const char* Name;
  TOscillatorParameters Params;
  double W;
};

void PrintTo(const UndampedCase& c, std::ostream* os) { *os << c.Name; }

class NoSteadyStateTest : public ::testing::TestWithParam<UndampedCase> {};

// Without a viscous force and dry friction the free swing never dies away:
// no point is settled, however well its periods happen to agree; each runs
// to the time limit and says so.
TEST_P(NoSteadyStateTest, NeverSettled) {
  const UndampedCase& c = GetParam();
  TSweepOptions options;
  options.TimeLimit = 20.0L;
  for (const bool warm : {true, false}) {
    options.WarmStart = warm;
    const TResonancePoint point = TResonanceSweep::Measure(c.Params, c.W, options);
    EXPECT_EQ(point.Status, TPointStatus::Unsettled);
    EXPECT_STREQ(StatusName(point.Status), "unsettled");
    EXPECT_GE(point.Time, 20.0L);
    EXPECT_GT(point.Periods, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Undamped, NoSteadyStateTest,
    ::testing::Values(
        UndampedCase{"BeatsNearResonance", {.FX0 = 2.0, .FForceAmplitude = 1.0}, 4.2},
        UndampedCase{"FromRestFarBelow", {.FX0 = 0.0, .FForceAmplitude = 1.0}, 0.5},
        UndampedCase{"FromRestFarAbove", {.FX0 = 0.0, .FForceAmplitude = 1.0}, 40.0},
        UndampedCase{"AtRestUndriven", {.FX0 = 0.0}, 2.0},
        UndampedCase{"NegativeViscosity", {.FViscousCoeff = -0.1, .FForceAmplitude = 1.0}, 3.0}),
    [](const ::testing::TestParamInfo<UndampedCase>& info) { return info.param.Name; });

// --- A whole sweep --------------------------------------------------------

struct SweepCase {
  const char* Name;
  TOscillatorParameters Params;
  double From, To;
  int Points;
  TSweepOptions Options;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.Name; }

TSweepOptions Limited(Extended seconds, bool warm = true) {
  TSweepOptions options;
  options.TimeLimit = seconds;
  options.WarmStart = warm;
  return options;
}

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
  ASSERT_EQ(a.size(), list.size());
  for (const unsigned threads : {2u, 8u}) {
    TResonanceSweep many(c.Params, list, c.Options);
    const std::vector<TResonancePoint> b = many.Run(threads);
    ASSERT_EQ(b.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      SCOPED_TRACE("threads " + std::to_string(threads) + ", w = " + std::to_string(list[i]));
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
    if (point.Status != TPointStatus::Settled) continue;
    EXPECT_GE(point.Phase, 0.0L);
    EXPECT_LE(point.Phase, std::numbers::pi_v<Extended>);
  }
  EXPECT_EQ(one.PointsDone(), c.Points);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, WholeSweepTest, ::testing::ValuesIn(Sweeps),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                           return info.param.Name;
                         });

// PointDone(i) turns true once point i's result is written, and not before:
// none before the start, the first one while later ones still wait, every
// one (measured or cancelled) at the end; never for an index out of range.
TEST(ResonanceSweepTest, PointDoneExactlyForFinishedPoints) {
  // Undamped points run to the time limit, a few million steps each.
  TResonanceSweep sweep({.FForceAmplitude = 1.0}, TResonanceSweep::Frequencies(4.0, 5.0, 8));
  for (int i = -1; i <= 8; ++i) EXPECT_FALSE(sweep.PointDone(i)) << i;
  sweep.Start(1);
  while (!sweep.PointDone(0)) std::this_thread::yield();
  EXPECT_FALSE(sweep.PointDone(7));
  const TResonancePoint& first = sweep.Results()[0];
  EXPECT_EQ(first.Status, TPointStatus::Unsettled);
  EXPECT_GE(first.Time, TSweepOptions{}.TimeLimit);
  sweep.Cancel();
  sweep.Wait();
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(sweep.PointDone(i)) << i;
  EXPECT_FALSE(sweep.PointDone(8));
  EXPECT_FALSE(sweep.PointDone(-1));
  EXPECT_EQ(sweep.Results()[7].Status, TPointStatus::Cancelled);
}

}  // namespace
