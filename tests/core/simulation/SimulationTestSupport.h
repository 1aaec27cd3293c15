// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the simulation's tests: a listener that writes down what
// it hears.
#include <string>
#include <vector>

#include "TSimulation.h"
#include "TSimulationListener.h"

// Writes down every announcement as a word ("parameters", "tick", "reset",
// "running 1", "running 0", "fault", "detached"), and keeps the reports of
// the ticks.
class TLoggingListener : public TSimulationListener {
 public:
  std::vector<std::string> Heard;
  std::vector<TTickReport> Ticks;  // the ticks and the faults, in order

  void OnParametersChanged() override { Heard.push_back("parameters"); }
  void OnTicked(const TTickReport& tick) override {
    Heard.push_back("tick");
    Ticks.push_back(tick);
  }
  void OnReset() override { Heard.push_back("reset"); }
  void OnRunningChanged(bool running) override {
    Heard.push_back(running ? "running 1" : "running 0");
  }
  void OnFault(const TTickReport& tick) override {
    Heard.push_back("fault");
    Ticks.push_back(tick);
  }
  void OnDetached() override { Heard.push_back("detached"); }
};
