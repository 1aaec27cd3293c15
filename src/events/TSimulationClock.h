// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "TSimulation.h"
#include "TSimulationListener.h"

class QTimer;

// The clock of a simulation: a precise timer of kTickIntervalMs (75 ms) that
// runs while the simulation runs and calls its Tick on every timeout. An
// error that leaves a tick goes to the error box (TErrorBox); a fault stops
// the simulation, and so the clock.
class TSimulationClock : public QObject, private TSimulationListener {
  Q_OBJECT

 public:
  // Follows `simulation` from now on (and runs at once if it runs).
  TSimulationClock(TSimulation& simulation, QObject* parent);
  ~TSimulationClock() override;

  // The timer, named "Timer1" as the main window's own was; owned by this
  // clock through Qt.
  QTimer* Timer() const { return FTimer; }

 private:
  void OnRunningChanged(bool running) override;
  void OnDetached() override;
  void Timeout();

  TSimulation* FSimulation;  // not owned; null once it has gone
  QTimer* FTimer;
};
