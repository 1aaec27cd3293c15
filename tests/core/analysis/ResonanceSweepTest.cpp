// SPDX-License-Identifier: GPL-3.0-or-later
// The resonance sweep: faults, dry friction, the frequency list,
// cancelling and the points done.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <numbers>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "ExtendedTestSupport.h"
#include "FloatFormat.h"
#include "ResonanceSweepTestSupport.h"
#include "SweepRefusal.h"
#include "TResonanceSweep.h"
#include "TWorkerThread.h"
#include "TextbookResponse.h"

namespace {

// Threads of this process, from Linux's /proc; none elsewhere (a Windows
// program under wine sees the folder, but not its own threads in it).
std::optional<int> ThreadsOfProcess() {
#ifndef __linux__
  return std::nullopt;
#endif
  std::error_code error;
  std::filesystem::directory_iterator tasks("/proc/self/task", error);
  if (error) return std::nullopt;
  int count = 0;
  for ([[maybe_unused]] const auto& entry : tasks) ++count;
  return count;
}

// Threads of this process once joined threads have left /proc: a join
// returns when the thread's work is over, and under an emulator (qemu-user)
// its host thread may stay listed a moment longer. Waits at most 10 s for
// the count to come back to `expected`.
std::optional<int> ThreadsOfProcessAfterJoins(std::optional<int> expected) {
  std::optional<int> count = ThreadsOfProcess();
  for (int i = 0; i < 10000 && count != expected; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    count = ThreadsOfProcess();
  }
  return count;
}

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
  if (!TWorkerThread::CanStart) GTEST_SKIP() << "this build starts no threads";
  // Undamped points run to the time limit, so a cancel after the first
  // finished point catches the other worker in the middle of its run.
  const std::optional<int> before = ThreadsOfProcess();
  std::vector<TResonancePoint> results;
  {
    TSweepOptions options;
    options.TimeLimit = EXTENDED_LITERAL(60.0);
    TResonanceSweep sweep({.FForceAmplitude = 1.0}, TResonanceSweep::Frequencies(4.0, 5.0, 8),
                          options);
    sweep.Start(2);
    while (sweep.PointsDone() == 0) std::this_thread::yield();
    sweep.Cancel();
    sweep.Wait();
    EXPECT_TRUE(sweep.Finished());
    EXPECT_EQ(ThreadsOfProcessAfterJoins(before), before);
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
  if (!TWorkerThread::CanStart) GTEST_SKIP() << "this build starts no threads";
  const std::optional<int> before = ThreadsOfProcess();
  if (!before) GTEST_SKIP() << "no /proc to count the threads in";
  {
    TResonanceSweep sweep({.FForceAmplitude = 1.0}, TResonanceSweep::Frequencies(4.0, 5.0, 4));
    sweep.Start(2);
    EXPECT_GT(ThreadsOfProcess(), before);
  }
  EXPECT_EQ(ThreadsOfProcessAfterJoins(before), before);
}

TEST(ResonanceSweepTest, MeasureRefusesFrequenciesItCannotMeasure) {
  for (const double w : {0.0, -1.0, Inf, NaN, 3142.0, 2e17}) {
    EXPECT_THROW(TResonanceSweep::Measure(Driven, w, {}), std::invalid_argument) << w;
  }
}

// PointDone(i) turns true once point i's result is written, and not before:
// none before the start, the first one while later ones still wait, every
// one (measured or cancelled) at the end; never for an index out of range.
TEST(ResonanceSweepTest, PointDoneExactlyForFinishedPoints) {
  if (!TWorkerThread::CanStart) GTEST_SKIP() << "this build starts no threads";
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

#ifdef WAVORIN_TEST_X87_CONTROL
// A sweep started from a thread that rounds to a double's 53 bits, as every
// thread Windows starts does, still computes with the full 64: its workers
// and the calling thread when it works alone give the same bits as a sweep
// at full precision. On Linux a new thread takes the starting thread's
// control word, so the workers start at 53 bits too; wine starts every
// thread at 64.
TEST(ResonanceSweepTest, WorkersComputeAtFullPrecisionWhicheverThreadStartsThem) {
  using namespace extendedtest;
  const std::vector<double> frequencies = TResonanceSweep::Frequencies(2.0, 3.0, 2);
  const std::vector<TResonancePoint> full = TResonanceSweep(Driven, frequencies).Run(2);

  const std::uint16_t saved = X87ControlWord();
  SetX87ControlWord(AtDoublePrecision(saved));
  std::uint16_t workerControl = 0;
  std::thread([&workerControl] { workerControl = X87ControlWord(); }).join();
  const std::vector<TResonancePoint> workers = TResonanceSweep(Driven, frequencies).Run(2);
  SetX87ControlWord(AtDoublePrecision(saved));
  const std::vector<TResonancePoint> alone = TResonanceSweep(Driven, frequencies).Run(1);
  SetX87ControlWord(saved);

#ifdef __linux__
  ASSERT_EQ(workerControl, AtDoublePrecision(saved))
      << "threads do not take the starter's precision";
#else
  static_cast<void>(workerControl);
#endif
  for (const auto* run : {&workers, &alone}) {
    ASSERT_EQ(run->size(), full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
      EXPECT_EQ((*run)[i].Status, full[i].Status) << frequencies[i];
      EXPECT_EQ(ExtendedHex((*run)[i].Amplitude), ExtendedHex(full[i].Amplitude)) << frequencies[i];
      EXPECT_EQ(ExtendedHex((*run)[i].Phase), ExtendedHex(full[i].Phase)) << frequencies[i];
      EXPECT_EQ(ExtendedHex((*run)[i].Time), ExtendedHex(full[i].Time)) << frequencies[i];
    }
  }
}
#endif

}  // namespace
