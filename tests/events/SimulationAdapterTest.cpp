// SPDX-License-Identifier: GPL-3.0-or-later
// The adapter gives one Qt signal for each announcement of its simulation,
// the fault with its message for the error box, and reads the simulation.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TSimulation.h"
#include "TSimulationAdapter.h"

namespace {

using P = TOscillatorParameters;

// Fixture that turns the adapter's signals into lines of text in one list, so a test can compare
// which signals came, in what order and with what argument. The tests act on the simulation
// directly and see the result only through the adapter.
class SimulationAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&Adapter, &TSimulationAdapter::ParametersChanged,
                     [this] { Signals.push_back("ParametersChanged"); });
    QObject::connect(&Adapter, &TSimulationAdapter::Ticked,
                     [this] { Signals.push_back("Ticked"); });
    QObject::connect(&Adapter, &TSimulationAdapter::Reset, [this] { Signals.push_back("Reset"); });
    QObject::connect(&Adapter, &TSimulationAdapter::RunningChanged, [this](bool running) {
      Signals.push_back(running ? "RunningChanged 1" : "RunningChanged 0");
    });
    QObject::connect(&Adapter, &TSimulationAdapter::Faulted, [this](const QString& message) {
      Signals.push_back("Faulted " + message.toStdString());
    });
  }

  // Declared before the adapter, which is built on it, and therefore destroyed after it.
  TSimulation Simulation;
  TSimulationAdapter Adapter{Simulation, nullptr};
  std::vector<std::string> Signals;
};

TEST_F(SimulationAdapterTest, EachAnnouncementIsOneSignal) {
  using Calls = std::vector<std::string>;
  // The cases share one simulation and depend on their order: Tick and Tempo run after Start, and
  // Step follows Suspend. The zero mass set by the last case is never put back, so a case added
  // after it would start with that mass.
  const struct {
    const char* Name;
    std::function<void()> Act;
    Calls Expected;
  } cases[] = {
      {"Parameter",
       [this] { Simulation.SetParameter(&P::FSpringCoeff, 8); },
       {"ParametersChanged"}},
      {"Drag", [this] { Simulation.DragX0(3); }, {"ParametersChanged", "Reset"}},
      {"Start", [this] { Simulation.Start(); }, {"RunningChanged 1"}},
      {"Tick", [this] { Simulation.Tick(); }, {"Ticked"}},
      {"Tempo", [this] { Simulation.SetTempo(2); }, {}},
      {"Suspend", [this] { Simulation.Suspend(); }, {"RunningChanged 0"}},
      {"Step", [this] { Simulation.Step(); }, {"Ticked"}},
      {"ResetWhileRunning",
       [this] {
         Simulation.Start();
         // Drops the signal from Start, leaving only what Reset itself causes: the stop first,
         // then the reset.
         Signals.clear();
         Simulation.Reset();
       },
       {"RunningChanged 0", "Reset"}},
      {"FaultWhileRunning",
       [this] {
         Simulation.SetParameter(&P::FMass, 0);
         Simulation.Start();
         // Drops the signals from the new mass and from Start. What remains shows the order on a
         // fault: the run is announced as stopped before the message goes out.
         Signals.clear();
         Simulation.Tick();
       },
       {"RunningChanged 0", "Faulted Floating point division by zero"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Signals.clear();
    c.Act();
    EXPECT_EQ(Signals, c.Expected);
  }
  // The last case ended in a fault, and the adapter must agree that the run is over.
  EXPECT_FALSE(Adapter.Running());
}

// What the windows read through it is the simulation's own.
TEST_F(SimulationAdapterTest, ReadsTheSimulation) {
  // Addresses are compared, so a copy with equal values would not pass.
  EXPECT_EQ(&Adapter.Simulation(), &Simulation);
  EXPECT_EQ(&Adapter.Model(), &Simulation.Model());
  EXPECT_EQ(&Adapter.Parameters(), &Simulation.Parameters());
  EXPECT_EQ(&Adapter.Record(), &Simulation.Record());
  EXPECT_EQ(&Adapter.Balance(), &Simulation.Balance());
  Simulation.Start();
  EXPECT_TRUE(Adapter.Running());
  EXPECT_FALSE(Adapter.Detached());
}

// A frequency asked for goes out to whoever sets the parameters; it changes
// nothing by itself.
TEST_F(SimulationAdapterTest, PassesOnARequestedFrequency) {
  QSignalSpy requested(&Adapter, &TSimulationAdapter::FrequencyRequested);
  Adapter.RequestFrequency(2.5);
  ASSERT_EQ(requested.count(), 1);
  EXPECT_EQ(requested.first().first().toDouble(), 2.5);
  // The fixture does not listen for the requested frequency, so an empty list means that none of
  // the other five signals came with it.
  EXPECT_TRUE(Signals.empty());
  EXPECT_EQ(Simulation.Model().FForceFrequency, 0);
}

// Either may go first: an adapter gone is told nothing more, and one whose
// simulation went says so.
TEST(SimulationAdapterLifetimeTest, EitherMayGoFirst) {
  TSimulation simulation;
  auto first = std::make_unique<TSimulationAdapter>(simulation, nullptr);
  TSimulationAdapter second(simulation, nullptr);
  QSignalSpy ticked(&second, &TSimulationAdapter::Ticked);
  // Destroyed while the simulation lives on. The tick that follows must reach the second adapter
  // alone, exactly once.
  first.reset();
  simulation.Tick();
  EXPECT_EQ(ticked.count(), 1);

  // Held by pointer so that it can be destroyed before its adapter, which then outlives it until
  // the end of the test.
  auto gone = std::make_unique<TSimulation>();
  TSimulationAdapter left(*gone, nullptr);
  gone.reset();
  EXPECT_TRUE(left.Detached());
}

}  // namespace
