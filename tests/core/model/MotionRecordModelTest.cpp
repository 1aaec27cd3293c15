// SPDX-License-Identifier: GPL-3.0-or-later
// The record a model keeps: parameter changes, the reset, a failing tick,
// no allocation in a tick.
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

// Counts the allocations of the whole test program while `CountingNew` is set.
// The replaced operators pair malloc with free, which the compiler cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<bool> CountingNew{false};
std::atomic<long> NewCount{0};
}  // namespace

void* operator new(std::size_t size) {
  if (CountingNew) ++NewCount;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A listener that changes the spring at the first peak it hears of, in the
// middle of a tick.
class SpringChangingListener : public TPeakListener {
 public:
  explicit SpringChangingListener(TOscillatorModel& model) : FModel(model) {}
  void PeakFound(int, Extended, Extended) override {
    if (FChanged) return;
    FModel.FSpringCoeff = 30;
    FChanged = true;
  }

 private:
  TOscillatorModel& FModel;
  bool FChanged = false;
};

TEST(MotionRecordModelTest, ParameterChangedByTheListenerCountsFromTheNextSample) {
  TMotionRecord record;
  TOscillatorModel ticked = MakeModel({.FForceAmplitude = 1, .FForceFrequency = 3});
  ticked.FRecord = &record;
  ticked.ResetState();
  SpringChangingListener listener(ticked);
  TOscillatorModel stepped = MakeModel({.FForceAmplitude = 1, .FForceFrequency = 3});
  std::vector<TOscillatorModel> states{stepped};
  bool changed = false;
  for (int tick = 0; tick < 30; ++tick) {
    ASSERT_FALSE(ticked.Tick(&listener).Failed());
    for (int step = 1; step <= ticked.FStepsPerTick; ++step) {
      const bool peak = stepped.Step();
      if (step % 10 == 0) states.push_back(stepped);
      if (peak && !changed) {
        stepped.FSpringCoeff = 30;
        changed = true;
      }
    }
  }
  ASSERT_TRUE(changed);
  ExpectSamplesOf(record, states);
  ExpectSameModel(ticked, stepped);
}

TEST(MotionRecordModelTest, ResetClearsAndRecordsTheInitialState) {
  TMotionRecord record;
  TOscillatorModel model =
      MakeModel({.FX0 = 1.5, .FV0 = -2, .FForceAmplitude = 3, .FForceFrequency = 2});
  model.FRecord = &record;
  model.ResetState();
  for (int tick = 0; tick < 5; ++tick) ASSERT_FALSE(model.Tick(nullptr).Failed());
  ASSERT_GT(record.Size(), 1u);
  model.ResetState();
  ASSERT_EQ(record.Size(), 1u);
  EXPECT_EQ(model.FStepCount, 0);
  EXPECT_EQ(record.PeakCount(), 0u);
  const TMotionSample& s = record.Sample(0);
  EXPECT_EQ(s.T, 0.0);
  EXPECT_EQ(s.X, 1.5);
  EXPECT_EQ(s.V, -2.0);
  EXPECT_EQ(s.SpringForce, -15.0);
  EXPECT_EQ(s.DrivingForce, 3.0);
  EXPECT_EQ(s.KineticEnergy, 1.0);
  EXPECT_EQ(s.PotentialEnergy, 11.25);
  // The count of steps starts again: the next samples fall on steps 10, 20...
  ASSERT_FALSE(model.Tick(nullptr).Failed());
  EXPECT_EQ(record.Size(), 76u);
  EXPECT_EQ(record.Sample(1).T, static_cast<double>(10 * model.FTimeStep));
}

// A run that overflows in its first tick keeps the samples of the steps
// before the fault, and nothing of the failing step, with or without a
// listener (which changes how the tick takes its steps), in a tick of the
// program's interval and in a long one with hundreds of samples before the
// fault.
struct FailingTickCase {
  const char* Name;
  OscillatorParams Params;
  std::uint32_t IntervalMs;
  int StepsDone;
};

TEST(MotionRecordModelTest, FailingTickKeepsOnlyTheStepsBeforeTheFault) {
  const FailingTickCase cases[] = {
      {"ShortTick",
       {.FMass = 1e-6, .FSpringCoeff = 100.0, .FViscousCoeff = 100.0},
       kTickIntervalMs,
       413},
      {"LongTick", {.FMass = 1e-6, .FSpringCoeff = 100.0, .FViscousCoeff = 0.03}, 1000, 4843},
  };
  for (const FailingTickCase& c : cases) {
    for (const bool withListener : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (withListener ? " with listener" : " without listener"));
      TMotionRecord record;
      TOscillatorModel model = StartedModel(c.Params, c.IntervalMs);
      model.FRecord = &record;
      model.ResetState();
      RecordingListener listener;
      const TTickResult result = model.Tick(withListener ? &listener : nullptr);
      ASSERT_TRUE(result.Failed());
      ASSERT_EQ(result.StepsDone, c.StepsDone);
      EXPECT_EQ(model.FStepCount, c.StepsDone);
      // The reset and every tenth step before the fault.
      ASSERT_EQ(record.Size(), static_cast<std::size_t>(c.StepsDone / 10 + 1));
      // The samples are those of the run taken step by step (x soon leaves a
      // double's range, so they are compared as doubles, infinities included).
      TOscillatorModel stepped = StartedModel(c.Params, c.IntervalMs);
      for (std::size_t i = 1; i < record.Size(); ++i) {
        for (int step = 0; step < 10; ++step) stepped.Step();
        ASSERT_EQ(record.Sample(i).T, static_cast<double>(stepped.FTime)) << i;
        ASSERT_EQ(record.Sample(i).X, static_cast<double>(stepped.FX)) << i;
        ASSERT_EQ(record.Sample(i).V, static_cast<double>(stepped.FV)) << i;
      }
      for (std::size_t i = 0; i < record.PeakCount(); ++i) {
        EXPECT_LE(record.Peak(i).Step, c.StepsDone);
      }
    }
  }
}

TEST(MotionRecordModelTest, TickAllocatesNothingAndTheRecordStaysTheSameSize) {
  TMotionRecord record(1000);  // small, so that it wraps many times
  TOscillatorModel model = MakeModel(
      {.FViscousCoeff = 0.1, .FFrictionCoeff = 0.05, .FForceAmplitude = 2, .FForceFrequency = 3});
  model.FRecord = &record;
  model.ResetState();
  RecordingListener listener;
  listener.Peaks.reserve(1000);
  listener.StepsInTick.reserve(1000);
  NewCount = 0;
  CountingNew = true;
  for (int tick = 0; tick < 200; ++tick) (void)model.Tick(&listener);
  CountingNew = false;
  EXPECT_EQ(NewCount, 0);
  EXPECT_EQ(record.Size(), 1000u);
  EXPECT_EQ(record.Capacity(), 1000u);
  EXPECT_EQ(record.SamplesAdded(), 200u * 75u + 1u);
}

// Parameters changed after a reset and before the first step: the first
// sample (and so the first line of the CSV) shows the forces and energies the
// motion starts with, whether the motion goes on by a tick or a single step.
TEST(MotionRecordModelTest, ChangesBeforeTheFirstStepReachTheFirstSample) {
  for (const bool tick : {true, false}) {
    SCOPED_TRACE(tick ? "tick" : "step");
    TMotionRecord record;
    TOscillatorModel model = MakeModel();  // x0 = 2, k = 10, F = 0
    model.FRecord = &record;
    model.ResetState();
    const std::uint64_t generation = record.Generation();
    model.FSpringCoeff = 8;
    model.FForceAmplitude = EXTENDED_LITERAL(1.5);
    if (tick) {
      ASSERT_FALSE(model.Tick(nullptr).Failed());
    } else {
      model.Step();
    }
    EXPECT_NE(record.Generation(), generation) << "readers start again";
    const TMotionSample& first = record.Sample(0);
    EXPECT_EQ(first.T, 0.0);
    EXPECT_EQ(first.SpringForce, -16.0);
    EXPECT_EQ(first.DrivingForce, 1.5);
    EXPECT_EQ(first.PotentialEnergy, 16.0);
    std::istringstream csv(MotionCsv(record));
    std::string line;
    std::getline(csv, line);
    std::getline(csv, line);
    EXPECT_EQ(line, "0,2,0,-16,1.5,0,16");
  }
}

}  // namespace
