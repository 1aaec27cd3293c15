// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ExtendedReal.h"
#include "TEnergyBalance.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"
#include "TOscillatorParameters.h"
#include "TPeakListener.h"
#include "TSimulationListener.h"
#include "TTempo.h"
#include "TTickPeak.h"
#include "TTickReport.h"

// The running oscillator: the model with its motion record, the tempo, the
// running state and the energy balance of the recorded motion, and the
// commands that drive them. Whatever shows the motion reads it here and hears
// of its changes through its listeners; a clock calls Tick every 75 ms
// (kTickIntervalMs) while the motion runs.
//
// The model computes as always (TOscillatorModel): a tick runs the tempo's
// share of the full tick's 750 steps, a single step runs a full tick, and an
// arithmetic fault ends the tick where it occurred and stops the motion.
// The step count is the model's (FStepCount, from the last reset).
//
// Each command changes the state completely and then tells the listeners, in
// the order in which they were added. A listener may add or remove listeners
// (itself too) while it is told; one added then hears from the next
// announcement on. A command that a listener gives while it is told is
// carried out and told at once, before the listeners after it hear of the
// first (and the tick report they are handed is LastTick(), as it then
// stands). An exception that a listener throws leaves the announcement at
// once and reaches the caller of the command; the state is complete by then.
class TSimulation : private TPeakListener {
 public:
  // A parameter of the model, as a member of TOscillatorParameters
  // (&TOscillatorParameters::FMass and the rest).
  using TParameter = Extended TOscillatorParameters::*;

  // The motion from the parameters `p`, set up as the main window sets up
  // its model when it opens (ConfigureModel with the 75 ms tick) and reset:
  // stopped, at t = 0, at the full tempo, with its record following it.
  explicit TSimulation(const TOscillatorParameters& p = {});
  // Tells the listeners still there that it is going away (OnDetached).
  ~TSimulation() override;

  // The model keeps a pointer to the record beside it: neither moves.
  TSimulation(const TSimulation&) = delete;
  TSimulation& operator=(const TSimulation&) = delete;

  const TOscillatorModel& Model() const { return FModel; }
  const TOscillatorParameters& Parameters() const { return FModel.Parameters(); }
  // The record of the motion since the last reset (TMotionRecord).
  const TMotionRecord& Record() const { return FRecord; }
  // The energy balance of the record's samples from the last reset, up to
  // the newest one (TEnergyBalance).
  const TEnergyBalance& Balance() const { return FBalance; }
  // The tempo; the full one until SetTempo.
  const TTempo& Tempo() const { return FTempo; }
  // Whether the motion runs: a clock ticks it while it does.
  bool Running() const { return FRunning; }
  // Integration steps since the last reset (the model's FStepCount).
  std::int64_t StepCount() const { return FModel.FStepCount; }
  // The last tick (Tick or Step) since the last reset; all zero and empty
  // before the first.
  const TTickReport& LastTick() const { return FLastTick; }
  // The newest peak found since the last reset, or none.
  const std::optional<TTickPeak>& LastPeak() const { return FLastPeak; }

  // The model set up afresh from `p` as the main window sets it up when it
  // opens (ConfigureModel with the 75 ms tick: the constants, the step
  // settings, the parameters, the two earlier positions cleared), then
  // stopped and reset as Reset resets it. Told as a stop (if it ran), a
  // change of the parameters and a reset.
  void Configure(const TOscillatorParameters& p);

  // Start: the motion runs (nothing happens while it runs already). It goes
  // on from where it stands, also after a fault.
  void Start();
  // Zatrzymaj: the motion stops where it stands.
  void Suspend();
  // Resetuj: the motion stops and goes back to its initial conditions: t = 0,
  // x = x0, v = v0, the tempo's count, the record and the balance start
  // again. The two earlier positions of the model stay, as they always do.
  void Reset();

  // One tick of the clock: the tempo's next share of a full tick's steps
  // (TTempo::NextTickSteps), whether or not the motion runs (a clock calls
  // it only while it does). Then OnTicked, or after a fault the stop and
  // OnFault.
  void Tick();
  // Krok: one full tick (FStepsPerTick steps, whatever the tempo, whose
  // count it leaves alone) while the motion does not run, told as Tick tells
  // it. Returns false, and does nothing, while the motion runs.
  bool Step();

  // A value for one parameter, as its field hands it over once it has
  // accepted a text: the model takes it at once and the next step works
  // with it (while the motion runs too; the record notes the change when the
  // next tick begins). x0 and v0 take effect at the next reset. Every call
  // is announced, also one that gives the value already held. A null
  // parameter raises std::invalid_argument.
  void SetParameter(TParameter parameter, Extended value);

  // Ruch → Tempo: 1/divisor of the full tempo (a divisor below 1 is 1),
  // counted afresh from the next tick, even for the tempo already set.
  void SetTempo(int divisor);

  // Whether the block may be dragged: the motion stands at its start
  // (stopped, no step taken since the reset).
  bool CanDrag() const;
  // The block dragged to x0 (m), as the x0 field holds it after the drag
  // wrote it: x0 is set as SetParameter sets it, unless it has those bits
  // already (a field that took the text has handed the value over), and
  // when the block does not stand at x0 the motion is reset to it. Returns
  // false, and does nothing, when the block may not be dragged.
  bool DragX0(Extended x0);

  // Adds a listener (not owned; once only, however often it is added) or
  // removes it.
  void AddListener(TSimulationListener& listener);
  void RemoveListener(TSimulationListener& listener);

 private:
  void PeakFound(int step, Extended xPrev1, Extended x) override;

  // Runs `steps` steps as one tick and tells the listeners.
  void Advance(std::int32_t steps);
  void SetRunning(bool running);
  // The tempo's count, the model and the balance back at the start.
  void ResetState();
  // Takes the record's samples and changes that the balance has not taken;
  // it starts again when the record did.
  void FeedBalance();

  // Tells every listener, by calling `tell` with it.
  template <class TTell>
  void Tell(TTell&& tell);

  TMotionRecord FRecord;
  TOscillatorModel FModel;
  TTempo FTempo;
  bool FRunning = false;
  TTickReport FLastTick;
  std::optional<TTickPeak> FLastPeak;

  TEnergyBalance FBalance;
  // The record's generation and SamplesAdded when the balance last took its
  // samples.
  std::uint64_t FBalanceGeneration = 0;
  std::uint64_t FBalanceSamples = 0;

  // The listeners; one removed while they are being told leaves a null,
  // dropped once the telling is over.
  std::vector<TSimulationListener*> FListeners;
  int FTelling = 0;  // the tellings in progress
};
