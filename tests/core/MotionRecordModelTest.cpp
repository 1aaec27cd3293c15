// SPDX-License-Identifier: GPL-3.0-or-later
// The motion record: the rings, what a run records
// (samples equal to the model's state every 10 steps, the peaks with their
// steps), the reset, a failing tick, no allocation in a tick, and the
// comma-separated text of a run.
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

// Adds a note at time t, at rest at the origin.
void AddAt(TMotionRecord& record, double t) { record.AddNote({t, 0, 0, 0}); }

// The times held, oldest first.
std::vector<double> Times(const TMotionRecord& record) {
  std::vector<double> times;
  for (std::size_t i = 0; i < record.Size(); ++i) times.push_back(record.Sample(i).T);
  return times;
}

std::vector<std::int64_t> PeakSteps(const TMotionRecord& record) {
  std::vector<std::int64_t> steps;
  for (std::size_t i = 0; i < record.PeakCount(); ++i) steps.push_back(record.Peak(i).Step);
  return steps;
}

TEST(MotionRecordRingTest, KeepsTheNewestEntriesOldestFirst) {
  const struct {
    int Added;
    std::vector<double> Held;
  } cases[] = {{0, {}},           {1, {0}},          {3, {0, 1, 2}},
               {4, {0, 1, 2, 3}}, {5, {1, 2, 3, 4}}, {9, {5, 6, 7, 8}}};
  for (const auto& c : cases) {
    TMotionRecord record(4);
    for (int i = 0; i < c.Added; ++i) {
      AddAt(record, i);
      record.AddPeak({i, 0, 0});
    }
    EXPECT_EQ(record.Capacity(), 4u);
    EXPECT_EQ(Times(record), c.Held) << c.Added << " added";
    EXPECT_EQ(record.SamplesAdded(), static_cast<std::uint64_t>(c.Added));
    EXPECT_EQ(PeakSteps(record), std::vector<std::int64_t>(c.Held.begin(), c.Held.end()));
  }
}

TEST(MotionRecordRingTest, ClearForgetsEverything) {
  TMotionRecord record(4);
  for (int i = 0; i < 6; ++i) AddAt(record, i);
  record.AddPeak({7, 0, 0});
  const std::uint64_t generation = record.Generation();
  record.Clear();
  EXPECT_EQ(record.Size(), 0u);
  EXPECT_EQ(record.PeakCount(), 0u);
  EXPECT_EQ(record.SamplesAdded(), 0u);
  EXPECT_NE(record.Generation(), generation);
  AddAt(record, 10);
  EXPECT_EQ(Times(record), std::vector<double>{10});
}

TEST(MotionRecordRingTest, DefaultCapacityHoldsTwoMinutesOfMilliseconds) {
  TMotionRecord record;
  EXPECT_GE(record.Capacity(), 120'001u);
}

// A run recorded by Tick against the same run taken step by step without a
// record, for several sets of parameters, with or without a peak listener,
// and with ticks of the program's interval or far longer ones, which take
// hundreds of samples each.
struct RecordRunCase {
  const char* Name;
  OscillatorParams Params;
  int Ticks;
  bool Listener;
  std::uint32_t IntervalMs = kTickIntervalMs;
};

void PrintTo(const RecordRunCase& c, std::ostream* os) { *os << c.Name; }

class RecordRunTest : public ::testing::TestWithParam<RecordRunCase> {};

TEST_P(RecordRunTest, SamplesAreTheStateEveryTenStepsAndPeaksCarryTheirStep) {
  const RecordRunCase& c = GetParam();
  TMotionRecord record;
  TOscillatorModel ticked = StartedModel(c.Params, c.IntervalMs);
  ticked.FRecord = &record;
  ticked.ResetState();
  TOscillatorModel stepped = StartedModel(c.Params, c.IntervalMs);
  RecordingListener listener;
  for (int tick = 0; tick < c.Ticks; ++tick) {
    ASSERT_FALSE(ticked.Tick(c.Listener ? &listener : nullptr).Failed());
  }
  const std::int64_t steps = static_cast<std::int64_t>(c.Ticks) * ticked.FStepsPerTick;
  EXPECT_EQ(ticked.FStepCount, steps);
  ASSERT_EQ(record.Size(), static_cast<std::size_t>(steps / 10 + 1));

  std::size_t peak = 0;
  for (std::int64_t step = 0; step <= steps; ++step) {
    if (step > 0 && stepped.Step()) {
      ASSERT_LT(peak, record.PeakCount()) << "step " << step;
      EXPECT_EQ(record.Peak(peak).Step, step);
      EXPECT_EQ(record.Peak(peak).X, static_cast<double>(stepped.FXPrev1));
      EXPECT_EQ(record.Peak(peak).T, static_cast<double>(stepped.FTime));
      ++peak;
    }
    if (step % 10 != 0) continue;
    const TMotionSample& s = record.Sample(static_cast<std::size_t>(step / 10));
    const TOscillatorModel& m = stepped;
    SCOPED_TRACE("step " + std::to_string(step));
    ASSERT_EQ(s.T, static_cast<double>(m.FTime));
    ASSERT_EQ(s.X, static_cast<double>(m.FX));
    ASSERT_EQ(s.V, static_cast<double>(m.FV));
    ASSERT_EQ(s.SpringForce, static_cast<double>((-m.FX) * m.FSpringCoeff));
    ASSERT_EQ(s.InternalForce, static_cast<double>(m.InternalForce(m.FX, m.FV)));
    const Extended drive =
        step == 0 ? m.FForceAmplitude
                  : m.DrivingForce(m.FForceAmplitude, m.FForceFrequency, m.FTime - m.FTimeStep, 0);
    ASSERT_NEAR(s.DrivingForce, static_cast<double>(drive), 1e-15 * (1 + std::fabs(drive)));
    ASSERT_EQ(s.KineticEnergy, static_cast<double>(m.FMass * m.FV * m.FV / 2));
    ASSERT_EQ(s.PotentialEnergy, static_cast<double>(m.FSpringCoeff * m.FX * m.FX / 2));
  }
  EXPECT_EQ(peak, record.PeakCount());
  // Recording changed none of the model's numbers.
  ExpectSameModel(ticked, stepped);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RecordRunTest,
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

// The same double, bit for bit: -0 differs from +0.
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Expects sample i of `record` to be the state of `states[i]`, with the
// forces and energies of that state's parameters.
void ExpectSamplesOf(const TMotionRecord& record, const std::vector<TOscillatorModel>& states) {
  ASSERT_EQ(record.Size(), states.size());
  for (std::size_t i = 0; i < states.size(); ++i) {
    const TMotionSample& s = record.Sample(i);
    const TOscillatorModel& m = states[i];
    SCOPED_TRACE("sample " + std::to_string(i));
    ASSERT_TRUE(SameBits(s.T, static_cast<double>(m.FTime)));
    ASSERT_TRUE(SameBits(s.X, static_cast<double>(m.FX)));
    ASSERT_TRUE(SameBits(s.V, static_cast<double>(m.FV)));
    ASSERT_TRUE(SameBits(s.SpringForce, static_cast<double>((-m.FX) * m.FSpringCoeff)));
    ASSERT_TRUE(SameBits(s.InternalForce, static_cast<double>(m.InternalForce(m.FX, m.FV))));
    ASSERT_TRUE(SameBits(s.KineticEnergy, static_cast<double>(m.FMass * m.FV * m.FV / 2)));
    ASSERT_TRUE(SameBits(s.PotentialEnergy, static_cast<double>(m.FSpringCoeff * m.FX * m.FX / 2)));
  }
}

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

// Reads the text back: the header and the seven numbers of each line.
std::vector<std::vector<double>> ParseCsv(const std::string& text, std::string& header) {
  std::istringstream in(text);
  std::getline(in, header);
  std::vector<std::vector<double>> rows;
  for (std::string line; std::getline(in, line);) {
    std::vector<double> row;
    const char* p = line.data();
    const char* end = line.data() + line.size();
    while (p < end) {
      double value = 0;
      const auto [next, error] = std::from_chars(p, end, value);
      EXPECT_EQ(error, std::errc()) << line;
      if (error != std::errc()) break;
      row.push_back(value);
      p = next;
      if (p < end) {
        EXPECT_EQ(*p, ',') << line;
        ++p;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// A locale whose decimal separator is a comma, for C++ streams.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(MotionCsvTest, ShortRunReadsBackExactlyUnderACommaLocale) {
  const std::locale previousLocale =
      std::locale::global(std::locale(std::locale(), new CommaPunct));
  const std::string previousC = std::setlocale(LC_ALL, nullptr);
  for (const char* name : {"pl_PL.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_ALL, name) != nullptr) break;

  TMotionRecord record;
  TOscillatorModel model = MakeModel(
      {.FViscousCoeff = 0.5, .FFrictionCoeff = 0.1, .FForceAmplitude = 3, .FForceFrequency = 4});
  model.FRecord = &record;
  model.ResetState();
  TOscillatorModel stepped = model;
  stepped.FRecord = nullptr;
  ASSERT_FALSE(model.Tick(nullptr).Failed());
  const std::string text = MotionCsv(record);

  std::setlocale(LC_ALL, previousC.c_str());
  std::locale::global(previousLocale);

  std::string header;
  const auto rows = ParseCsv(text, header);
  EXPECT_EQ(header, "t,x,v,F_spring,F_drive,E_kin,E_pot");
  ASSERT_EQ(rows.size(), 76u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 2));
    if (i > 0)
      for (int step = 0; step < 10; ++step) stepped.Step();
    const TMotionSample& s = record.Sample(i);
    ASSERT_EQ(rows[i], (std::vector<double>{s.T, s.X, s.V, s.SpringForce, s.DrivingForce,
                                            s.KineticEnergy, s.PotentialEnergy}));
    EXPECT_EQ(rows[i][0], static_cast<double>(stepped.FTime));
    EXPECT_EQ(rows[i][1], static_cast<double>(stepped.FX));
    EXPECT_EQ(rows[i][2], static_cast<double>(stepped.FV));
    EXPECT_EQ(rows[i][3], static_cast<double>((-stepped.FX) * stepped.FSpringCoeff));
  }
  // Points, and as many digits as a number needs, up to 17.
  EXPECT_NE(text.find("\n0.001,1.999983402066922,-0.033102080770262256,"), std::string::npos)
      << text.substr(0, 200);
  EXPECT_EQ(text.find(';'), std::string::npos);
}

TEST(MotionCsvTest, EmptyRecordGivesTheHeaderOnly) {
  TMotionRecord record(3);
  EXPECT_EQ(MotionCsv(record), "t,x,v,F_spring,F_drive,E_kin,E_pot\n");
}

}  // namespace

namespace {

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
    model.FForceAmplitude = 1.5L;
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
