// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation against the main window's own handling of its model: the
// same commands in the same order leave the model, its record, the peaks
// and the running state the same to the bit as the window's timer, Start,
// Zatrzymaj, Resetuj, Krok, Tempo, typed fields and the drag of the block
// leave them; and the energy balance is that of the record from the reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "MotionRecordTestSupport.h"
#include "OscillatorTestSupport.h"
#include "SimulationTestSupport.h"
#include "TEnergyBalance.h"
#include "TMotionRecord.h"
#include "TSimulation.h"
#include "TTempo.h"

namespace {

using P = TOscillatorParameters;

// The main window's model, record, tempo and timer, handled as its handlers
// handle them: the timer's tick, Start and Zatrzymaj, Resetuj, Krok, the
// Tempo items, a field's change and the drag of the block.
class TWindowModel : public TPeakListener {
 public:
  TOscillatorModel Model;
  TMotionRecord Record;
  TTempo Tempo;
  bool TimerActive = false;
  std::vector<RecordedPeak> Peaks;  // of the last tick

  explicit TWindowModel(const P& p) {
    Model.FRecord = &Record;
    FormCreate(p);
  }
  // Steps 5 and 9 of the window's creation (the timer is stopped then).
  void FormCreate(const P& p) {
    TimerActive = false;
    ConfigureModel(Model, p, kTickIntervalMs);
    ResetState();
  }
  void ResetState() {
    Tempo.Restart();
    Model.ResetState();
  }
  void Timer1Timer() { AdvanceTick(Tempo.NextTickSteps(Model.FStepsPerTick)); }
  void ActionStep() {
    if (!TimerActive) AdvanceTick(Model.FStepsPerTick);
  }
  void ActionReset() {
    TimerActive = false;
    ResetState();
  }
  void NumIOChange(Extended P::*parameter, Extended value) { Model.*parameter = value; }
  void DragBlockTo(Extended x0) {
    if (TimerActive || Model.FStepCount != 0) return;
    Model.FX0 = x0;
    if (Model.FX != Model.FX0) ResetState();
  }
  void PeakFound(int step, Extended xPrev1, Extended x) override {
    Peaks.push_back({Model.FStepCount + step, xPrev1, x});
  }

 private:
  void AdvanceTick(std::int32_t steps) {
    Peaks.clear();
    if (Model.Run(steps, this).Failed()) TimerActive = false;
  }
};

enum class TOp { Start, Suspend, Reset, Tick, Step, Set, Tempo, Drag, Configure };

struct TAction {
  TOp Op;
  int Count = 1;                     // Tick, Step: how many; Tempo: the divisor
  Extended P::*Parameter = nullptr;  // Set
  Extended Value = 0;                // Set, Drag
  P Parameters{};                    // Configure
};

TAction Ticks(int n) { return {.Op = TOp::Tick, .Count = n}; }
TAction Steps(int n) { return {.Op = TOp::Step, .Count = n}; }
TAction Set(Extended P::*parameter, Extended value) {
  return {.Op = TOp::Set, .Parameter = parameter, .Value = value};
}
TAction Tempo(int divisor) { return {.Op = TOp::Tempo, .Count = divisor}; }
TAction Drag(Extended x0) { return {.Op = TOp::Drag, .Value = x0}; }
TAction Configure(const P& p) { return {.Op = TOp::Configure, .Parameters = p}; }
const TAction Start{.Op = TOp::Start}, Suspend{.Op = TOp::Suspend}, Reset{.Op = TOp::Reset};

// One command (one tick or step of a Count) on both.
void Apply(const TAction& a, TSimulation& simulation, TWindowModel& window) {
  switch (a.Op) {
    case TOp::Start:
      simulation.Start();
      window.TimerActive = true;
      break;
    case TOp::Suspend:
      simulation.Suspend();
      window.TimerActive = false;
      break;
    case TOp::Reset:
      simulation.Reset();
      window.ActionReset();
      break;
    case TOp::Tick:
      simulation.Tick();
      window.Timer1Timer();
      break;
    case TOp::Step:
      EXPECT_EQ(simulation.Step(), !window.TimerActive);
      window.ActionStep();
      break;
    case TOp::Set:
      simulation.SetParameter(a.Parameter, a.Value);
      window.NumIOChange(a.Parameter, a.Value);
      break;
    case TOp::Tempo:
      simulation.SetTempo(a.Count);
      window.Tempo = TTempo(a.Count);
      break;
    case TOp::Drag:
      EXPECT_EQ(simulation.DragX0(a.Value), !window.TimerActive && window.Model.FStepCount == 0);
      window.DragBlockTo(a.Value);
      break;
    case TOp::Configure:
      simulation.Configure(a.Parameters);
      window.FormCreate(a.Parameters);
      break;
  }
}

bool SameSample(const TMotionSample& a, const TMotionSample& b) {
  return std::memcmp(&a, &b, sizeof(TMotionSample)) == 0;
}

void ExpectSameRecord(const TMotionRecord& actual, const TMotionRecord& expected) {
  ASSERT_EQ(actual.SamplesAdded(), expected.SamplesAdded());
  ASSERT_EQ(actual.Size(), expected.Size());
  for (std::size_t i = 0; i < actual.Size(); ++i)
    ASSERT_TRUE(SameSample(actual.Sample(i), expected.Sample(i))) << "sample " << i;
  ASSERT_EQ(actual.PeakCount(), expected.PeakCount());
  for (std::size_t i = 0; i < actual.PeakCount(); ++i) {
    EXPECT_EQ(actual.Peak(i).Step, expected.Peak(i).Step);
    EXPECT_TRUE(SameBits(actual.Peak(i).X, expected.Peak(i).X));
  }
  ASSERT_EQ(actual.LawChangeCount(), expected.LawChangeCount());
  for (std::size_t i = 0; i < actual.LawChangeCount(); ++i) {
    EXPECT_EQ(actual.LawChange(i).Sample, expected.LawChange(i).Sample);
    EXPECT_TRUE(SameSample(actual.LawChange(i).Before, expected.LawChange(i).Before));
    EXPECT_TRUE(SameSample(actual.LawChange(i).After, expected.LawChange(i).After));
  }
}

// The balance of the whole record, taken at once.
TEnergyBalance BalanceOf(const TMotionRecord& record) {
  TEnergyBalance balance;
  record.ForEachSampleAndChange(
      0, record.Size(), [&](const TMotionSample& s) { balance.Add(s); },
      [&](const TLawChange& change) { balance.ChangeLaw(change); });
  return balance;
}

void ExpectSameBalance(const TEnergyBalance& actual, const TEnergyBalance& expected) {
  EXPECT_EQ(actual.Count(), expected.Count());
  const TEnergyBalance::TRow a = actual.Current(), e = expected.Current();
  EXPECT_TRUE(SameBits(a.T, e.T));
  EXPECT_TRUE(SameBits(a.Mechanical, e.Mechanical));
  EXPECT_TRUE(SameBits(a.Viscous, e.Viscous));
  EXPECT_TRUE(SameBits(a.Friction, e.Friction));
  EXPECT_TRUE(SameBits(a.Drive, e.Drive));
  EXPECT_TRUE(SameBits(a.Changes, e.Changes));
  EXPECT_TRUE(SameBits(a.Residual, e.Residual));
}

// Runs the actions on a simulation and on the window's handling side by side
// and compares them after each.
void ExpectSameAsTheWindow(const P& p, const std::vector<TAction>& actions) {
  TSimulation simulation(p);
  TWindowModel window(p);
  std::optional<Extended> readout;  // the window's peak readout (Edit2)
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const TAction& action = actions[i];
    const bool ticks = action.Op == TOp::Tick || action.Op == TOp::Step;
    for (int n = 0; n < (ticks ? action.Count : 1); ++n) {
      SCOPED_TRACE("action " + std::to_string(i) + ", tick " + std::to_string(n));
      const bool ran = !(action.Op == TOp::Step && window.TimerActive);
      Apply(action, simulation, window);
      ExpectSameModel(simulation.Model(), window.Model);
      EXPECT_EQ(simulation.StepCount(), window.Model.FStepCount);
      EXPECT_EQ(simulation.Running(), window.TimerActive);
      if (action.Op == TOp::Reset) readout.reset();
      if (ticks && ran) {
        // The peaks of the last tick, as the window's listener heard them.
        const std::vector<TTickPeak>& peaks = simulation.LastTick().Peaks;
        ASSERT_EQ(peaks.size(), window.Peaks.size());
        for (std::size_t k = 0; k < peaks.size(); ++k) {
          EXPECT_EQ(peaks[k].RunStep, window.Peaks[k].Step);
          EXPECT_EQ(peaks[k].RunStep, simulation.LastTick().StepsBefore + peaks[k].Step);
          EXPECT_PRED_FORMAT2(SameBits, peaks[k].XPrev1, window.Peaks[k].XPrev1);
          EXPECT_PRED_FORMAT2(SameBits, peaks[k].X, window.Peaks[k].X);
        }
        if (!window.Peaks.empty()) readout = window.Peaks.back().XPrev1;
      }
      ASSERT_EQ(simulation.LastPeak().has_value(), readout.has_value());
      if (readout) {
        EXPECT_PRED_FORMAT2(SameBits, simulation.LastPeak()->XPrev1, *readout);
      }
      ExpectSameRecord(simulation.Record(), window.Record);
      ExpectSameBalance(simulation.Balance(), BalanceOf(window.Record));
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// Damping and a drive, typed before the start; changes of k and m while the
// motion runs (the record notes them, the balance keeps their jumps apart);
// x0 typed while running waits for the reset; a slower tempo, with single
// steps between its ticks that leave its count alone, counted afresh after a
// reset; drags at the start and refused ones; friction that brings the block
// to rest.
TEST(SimulationWindowTest, CommandsLeaveTheMotionAsTheWindowLeavesIt) {
  ExpectSameAsTheWindow({}, {
                                Set(&P::FViscousCoeff, 0.2),
                                Set(&P::FForceAmplitude, 2),
                                Set(&P::FForceFrequency, 3.5),
                                Reset,
                                Start,
                                Ticks(5),
                                Set(&P::FSpringCoeff, 25),
                                Ticks(3),
                                Set(&P::FMass, 2),
                                Set(&P::FX0, 1),
                                Ticks(2),
                                Tempo(4),
                                Ticks(6),
                                Suspend,
                                Steps(2),
                                Drag(3),
                                Start,
                                Steps(1),
                                Ticks(3),
                                Drag(3),
                                Reset,
                                Start,
                                Ticks(2),
                                Reset,
                                Drag(1.5),
                                Drag(1.5),
                                Set(&P::FX0, -2),
                                Drag(-2),
                                Tempo(10),
                                Start,
                                Ticks(25),
                                Tempo(2),
                                Ticks(9),
                                Tempo(1),
                                Set(&P::FFrictionCoeff, 0.05),
                                Ticks(40),
                                Reset,
                                Steps(3),
                                Set(&P::FSpringCoeff, 0),
                                Set(&P::FForceAmplitude, 0),
                                Steps(60),
                            });
}

// Typed before the first step: the record starts again from the initial
// state under the new parameters; a second run from a reset keeps the two
// earlier positions, as the window's does; set up afresh, as the window sets
// its model up when it opens, the motion starts again from cleared ones.
TEST(SimulationWindowTest, ChangesAtTheStartAndASecondRun) {
  ExpectSameAsTheWindow({.FViscousCoeff = 0.1, .FX0 = -1, .FV0 = 3},
                        {Set(&P::FMass, 1.5), Set(&P::FV0, -1), Steps(1), Reset,
                         Set(&P::FSpringCoeff, 4), Start, Ticks(30), Reset, Start, Ticks(30),
                         Configure({.FMass = 1, .FFrictionCoeff = 0.1}), Start, Ticks(30)});
}

// A mass set to 0 while the motion runs faults the next tick at its first
// step; the motion stops where the fault left it, Krok faults again, and a
// reset with a mass again runs as the window runs.
TEST(SimulationWindowTest, AFaultStopsTheMotionWhereItOccurred) {
  ExpectSameAsTheWindow({.FForceAmplitude = 1, .FForceFrequency = 2},
                        {Start, Ticks(4), Set(&P::FMass, 0), Ticks(1), Steps(1), Start, Ticks(1),
                         Set(&P::FMass, 0.25), Reset, Start, Ticks(10)});
  ExpectSameAsTheWindow({.FMass = 1e-6, .FSpringCoeff = 100, .FViscousCoeff = 100},
                        {Tempo(2), Start, Ticks(3), Reset, Steps(1)});
}

}  // namespace
