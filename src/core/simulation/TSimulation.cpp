// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSimulation.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "ModelSetup.h"

namespace {

// The same 80-bit pattern (so -0 differs from +0), as two texts of a field
// differ.
bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

}  // namespace

TSimulation::TSimulation(const TOscillatorParameters& p) {
  FModel.FRecord = &FRecord;
  ConfigureModel(FModel, p, kTickIntervalMs);
  // Room for a peak on every step of a full tick, the most a tick can find,
  // so that a tick never allocates.
  FLastTick.Peaks.reserve(static_cast<std::size_t>(FModel.FStepsPerTick));
  ResetState();
}

TSimulation::~TSimulation() {
  // A listener told here may still try to remove itself: it finds nothing.
  std::vector<TSimulationListener*> listeners;
  listeners.swap(FListeners);
  for (TSimulationListener* listener : listeners)
    if (listener != nullptr) listener->OnDetached();
}

template <class TTell>
void TSimulation::Tell(TTell&& tell) {
  struct TTelling {
    TSimulation& Simulation;
    explicit TTelling(TSimulation& simulation) : Simulation(simulation) { ++Simulation.FTelling; }
    ~TTelling() {
      if (--Simulation.FTelling == 0)
        std::erase(Simulation.FListeners, static_cast<TSimulationListener*>(nullptr));
    }
  } telling(*this);
  // Those added while the listeners are told hear from the next telling on.
  const std::size_t count = FListeners.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (FListeners[i] != nullptr) tell(*FListeners[i]);
  }
}

void TSimulation::AddListener(TSimulationListener& listener) {
  if (std::find(FListeners.begin(), FListeners.end(), &listener) != FListeners.end()) return;
  FListeners.push_back(&listener);
}

void TSimulation::RemoveListener(TSimulationListener& listener) {
  const auto found = std::find(FListeners.begin(), FListeners.end(), &listener);
  if (found == FListeners.end()) return;
  if (FTelling > 0)
    *found = nullptr;
  else
    FListeners.erase(found);
}

void TSimulation::SetRunning(bool running) {
  if (running == FRunning) return;
  FRunning = running;
  Tell([running](TSimulationListener& listener) { listener.OnRunningChanged(running); });
}

void TSimulation::Configure(const TOscillatorParameters& p) {
  SetRunning(false);
  ConfigureModel(FModel, p, kTickIntervalMs);
  ResetState();
  Tell([](TSimulationListener& listener) { listener.OnParametersChanged(); });
  Tell([](TSimulationListener& listener) { listener.OnReset(); });
}

void TSimulation::Start() { SetRunning(true); }

void TSimulation::Suspend() { SetRunning(false); }

void TSimulation::ResetState() {
  FTempo.Restart();
  FModel.ResetState();
  FLastTick.Steps = 0;
  FLastTick.StepsBefore = 0;
  FLastTick.Result = TTickResult();
  FLastTick.Peaks.clear();
  FLastPeak.reset();
  FeedBalance();
}

void TSimulation::Reset() {
  SetRunning(false);
  ResetState();
  Tell([](TSimulationListener& listener) { listener.OnReset(); });
}

void TSimulation::Tick() { Advance(FTempo.NextTickSteps(FModel.FStepsPerTick)); }

bool TSimulation::Step() {
  if (FRunning) return false;
  Advance(FModel.FStepsPerTick);
  return true;
}

void TSimulation::PeakFound(int step, Extended xPrev1, Extended x) {
  // The room reserved holds a peak for every step of a tick.
  const TTickPeak peak{step, FLastTick.StepsBefore + step, xPrev1, x};
  FLastTick.Peaks.push_back(peak);
  FLastPeak = peak;
}

void TSimulation::Advance(std::int32_t steps) {
  FLastTick.Steps = steps;
  FLastTick.StepsBefore = FModel.FStepCount;
  FLastTick.Peaks.clear();
  FLastTick.Result = FModel.Run(steps, this);
  FeedBalance();
  if (FLastTick.Result.Failed()) {
    // A failed tick stops the motion, so the fault is told once.
    SetRunning(false);
    Tell([this](TSimulationListener& listener) { listener.OnFault(FLastTick); });
    return;
  }
  Tell([this](TSimulationListener& listener) { listener.OnTicked(FLastTick); });
}

void TSimulation::SetParameter(TParameter parameter, Extended value) {
  if (parameter == nullptr) throw std::invalid_argument("TSimulation::SetParameter: no parameter");
  FModel.*parameter = value;
  Tell([](TSimulationListener& listener) { listener.OnParametersChanged(); });
}

void TSimulation::SetTempo(int divisor) { FTempo = TTempo(divisor); }

bool TSimulation::CanDrag() const { return !FRunning && FModel.FStepCount == 0; }

bool TSimulation::DragX0(Extended x0) {
  if (!CanDrag()) return false;
  if (!SameBits(FModel.FX0, x0)) SetParameter(&TOscillatorParameters::FX0, x0);
  if (FModel.FX != FModel.FX0) {
    ResetState();
    Tell([](TSimulationListener& listener) { listener.OnReset(); });
  }
  return true;
}

void TSimulation::FeedBalance() {
  const std::uint64_t added = FRecord.SamplesAdded();
  const std::size_t size = FRecord.Size();
  std::size_t from = 0;
  if (FBalanceGeneration != FRecord.Generation() || FBalanceSamples > added ||
      added - FBalanceSamples > size) {
    // From the reset, or from the oldest sample held should the record have
    // dropped samples that the balance has not taken.
    FBalance.Restart();
  } else {
    from = size - static_cast<std::size_t>(added - FBalanceSamples);
  }
  FBalanceGeneration = FRecord.Generation();
  FBalanceSamples = added;
  if (from >= size) return;
  FRecord.ForEachSampleAndChange(
      from, size, [this](const TMotionSample& s) { FBalance.Add(s); },
      [this](const TLawChange& change) { FBalance.ChangeLaw(change); });
}
