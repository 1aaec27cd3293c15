// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include "TEnergyBalance.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"
#include "TOscillatorParameters.h"
#include "TSimulation.h"
#include "TSimulationListener.h"

// A simulation as the windows see it: what they read of it, and Qt signals
// for what its listeners hear. It owns nothing but its place among the
// simulation's listeners, which it takes when made and gives up when
// destroyed (or when the simulation goes first).
class TSimulationAdapter : public QObject, private TSimulationListener {
  Q_OBJECT

 public:
  // Listens to `simulation` from now on.
  TSimulationAdapter(TSimulation& simulation, QObject* parent);
  ~TSimulationAdapter() override;

  // The simulation; it must not be read once it has gone (Detached()).
  const TSimulation& Simulation() const { return *FSimulation; }
  const TOscillatorModel& Model() const { return FSimulation->Model(); }
  const TOscillatorParameters& Parameters() const { return FSimulation->Parameters(); }
  const TMotionRecord& Record() const { return FSimulation->Record(); }
  const TEnergyBalance& Balance() const { return FSimulation->Balance(); }
  // Whether the motion runs.
  bool Running() const { return FSimulation->Running(); }
  // Whether the simulation has gone.
  bool Detached() const { return FSimulation == nullptr; }

  // Asks whoever sets the parameters (the main window) to set the drive
  // frequency w (rad/s) as typing it into its field would.
  void RequestFrequency(double w) { emit FrequencyRequested(w); }

 signals:
  // A parameter of the model changed.
  void ParametersChanged();
  // The motion went on by a tick: the model, its record and the balance have
  // new states (Simulation().LastTick() tells what the tick did).
  void Ticked();
  // The motion went back to its initial conditions; the record starts again.
  void Reset();
  // Someone asked for the drive frequency w, rad/s (see RequestFrequency).
  void FrequencyRequested(double w);
  // The motion started or stopped.
  void RunningChanged(bool running);
  // A tick ended with an arithmetic fault and the motion stopped; `message`
  // is the fault's message in the current language, for the error box.
  void Faulted(const QString& message);

 private:
  void OnParametersChanged() override;
  void OnTicked(const TTickReport& tick) override;
  void OnReset() override;
  void OnRunningChanged(bool running) override;
  void OnFault(const TTickReport& tick) override;
  void OnDetached() override;

  TSimulation* FSimulation;  // not owned; null once it has gone
};
