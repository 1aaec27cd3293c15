// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSimulationAdapter.h"

#include <QCoreApplication>

#include "TArithmeticError.h"

// Passes the simulation's listener calls on as Qt signals. The constructor registers this object
// and the destructor removes it, unless OnDetached has cleared the pointer first, when there is no
// simulation left to call.
TSimulationAdapter::TSimulationAdapter(TSimulation& simulation, QObject* parent)
    : QObject(parent), FSimulation(&simulation) {
  simulation.AddListener(*this);
}

TSimulationAdapter::~TSimulationAdapter() {
  if (FSimulation != nullptr) FSimulation->RemoveListener(*this);
}

void TSimulationAdapter::OnParametersChanged() { emit ParametersChanged(); }

void TSimulationAdapter::OnTicked(const TTickReport&) { emit Ticked(); }

void TSimulationAdapter::OnReset() { emit Reset(); }

void TSimulationAdapter::OnRunningChanged(bool running) { emit RunningChanged(running); }

void TSimulationAdapter::OnFault(const TTickReport& tick) {
  // Without a fault there is no message to look up, and Fault must not be dereferenced.
  if (!tick.Result.Fault) return;
  emit Faulted(QCoreApplication::translate("TArithmeticError",
                                           TArithmeticError::MessageFor(*tick.Result.Fault)));
}

void TSimulationAdapter::OnDetached() { FSimulation = nullptr; }
