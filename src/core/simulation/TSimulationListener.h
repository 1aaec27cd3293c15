// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TTickReport.h"

// Hears what changes in a TSimulation. Each call comes after the change is
// complete, so the simulation can be read in it; a listener hears only what
// it overrides. The simulation does not own its listeners: one that goes
// away first removes itself (TSimulation::RemoveListener).
class TSimulationListener {
 public:
  virtual ~TSimulationListener() = default;

  // A parameter was set (one call for each value handed over).
  virtual void OnParametersChanged() {}
  // A tick ran to its end: the model, its record and the energy balance hold
  // the new state.
  virtual void OnTicked(const TTickReport& /*tick*/) {}
  // The motion went back to its initial conditions; the record and the
  // energy balance start again.
  virtual void OnReset() {}
  // The motion started (true) or stopped (false).
  virtual void OnRunningChanged(bool /*running*/) {}
  // A tick ended with an arithmetic fault (tick.Result.Fault) after the
  // steps it completed; the motion has stopped (OnRunningChanged came first,
  // if it was running).
  virtual void OnFault(const TTickReport& /*tick*/) {}
  // The simulation is going away: it tells this listener nothing more, and
  // the listener need not (and must not) remove itself from it.
  virtual void OnDetached() {}

 protected:
  TSimulationListener() = default;
  TSimulationListener(const TSimulationListener&) = default;
  TSimulationListener& operator=(const TSimulationListener&) = default;
};
