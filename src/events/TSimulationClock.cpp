// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSimulationClock.h"

#include <QTimer>

#include "Guarded.h"
#include "ModelSetup.h"

// Drives the simulation from a Qt timer that starts and stops with the simulation's own running
// state.
TSimulationClock::TSimulationClock(TSimulation& simulation, QObject* parent)
    : QObject(parent), FSimulation(&simulation), FTimer(new QTimer(this)) {
  FTimer->setObjectName(QStringLiteral("Timer1"));
  FTimer->setTimerType(Qt::PreciseTimer);
  FTimer->setInterval(static_cast<int>(kTickIntervalMs));
  connect(FTimer, &QTimer::timeout, this, &TSimulationClock::Timeout);
  simulation.AddListener(*this);
  // Listening begins only now, so a start made earlier was not heard and has to be caught up here.
  if (simulation.Running()) FTimer->start();
}

TSimulationClock::~TSimulationClock() {
  if (FSimulation != nullptr) FSimulation->RemoveListener(*this);
}

void TSimulationClock::OnRunningChanged(bool running) {
  if (running)
    FTimer->start();
  else
    FTimer->stop();
}

void TSimulationClock::OnDetached() {
  FSimulation = nullptr;
  // With the simulation gone, no OnRunningChanged will come to stop the timer.
  FTimer->stop();
}

void TSimulationClock::Timeout() {
  Guarded([this] {
    if (FSimulation != nullptr) FSimulation->Tick();
  });
}
