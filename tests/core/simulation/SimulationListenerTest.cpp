// SPDX-License-Identifier: GPL-3.0-or-later
// What a simulation tells its listeners: one announcement for each change, in
// the order of the changes, none for a command that changes nothing; and the
// listeners may come and go, also while they are being told.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SimulationTestSupport.h"
#include "TArithmeticError.h"
#include "TSimulation.h"

namespace {

using P = TOscillatorParameters;
using Heard = std::vector<std::string>;

TEST(SimulationListenerTest, EachChangeIsToldOnceAndNothingElse) {
  const struct {
    const char* Name;
    std::function<void(TSimulation&)> Before;  // brings the simulation to the case
    std::function<void(TSimulation&)> Act;
    Heard Expected;
  } cases[] = {
      {"Start", {}, [](TSimulation& s) { s.Start(); }, {"running 1"}},
      {"StartWhileRunning",
       [](TSimulation& s) { s.Start(); },
       [](TSimulation& s) { s.Start(); },
       {}},
      {"Suspend",
       [](TSimulation& s) { s.Start(); },
       [](TSimulation& s) { s.Suspend(); },
       {"running 0"}},
      {"SuspendWhileStopped", {}, [](TSimulation& s) { s.Suspend(); }, {}},
      {"ResetWhileRunning",
       [](TSimulation& s) { s.Start(); },
       [](TSimulation& s) { s.Reset(); },
       {"running 0", "reset"}},
      {"ResetWhileStopped", {}, [](TSimulation& s) { s.Reset(); }, {"reset"}},
      {"Tick", [](TSimulation& s) { s.Start(); }, [](TSimulation& s) { s.Tick(); }, {"tick"}},
      {"StepWhileStopped", {}, [](TSimulation& s) { EXPECT_TRUE(s.Step()); }, {"tick"}},
      {"StepWhileRunning",
       [](TSimulation& s) { s.Start(); },
       [](TSimulation& s) { EXPECT_FALSE(s.Step()); },
       {}},
      {"Parameter",
       {},
       [](TSimulation& s) { s.SetParameter(&P::FSpringCoeff, 8); },
       {"parameters"}},
      {"SameParameterAgain",
       {},
       [](TSimulation& s) { s.SetParameter(&P::FMass, 0.5); },
       {"parameters"}},
      {"Tempo", {}, [](TSimulation& s) { s.SetTempo(4); }, {}},
      {"ConfigureWhileRunning",
       [](TSimulation& s) { s.Start(); },
       [](TSimulation& s) { s.Configure({}); },
       {"running 0", "parameters", "reset"}},
      {"DragToANewX0",
       {},
       [](TSimulation& s) { EXPECT_TRUE(s.DragX0(2.5)); },
       {"parameters", "reset"}},
      {"DragToTheX0HeldWhereTheBlockStands",
       {},
       [](TSimulation& s) { EXPECT_TRUE(s.DragX0(2)); },
       {}},
      // A field that took the dragged text has handed x0 over already.
      {"DragToATypedX0",
       [](TSimulation& s) { s.SetParameter(&P::FX0, -1); },
       [](TSimulation& s) { EXPECT_TRUE(s.DragX0(-1)); },
       {"reset"}},
      {"DragWhileRunning",
       [](TSimulation& s) { s.Start(); },
       [](TSimulation& s) { EXPECT_FALSE(s.DragX0(3)); },
       {}},
      {"DragAfterAStep",
       [](TSimulation& s) { s.Step(); },
       [](TSimulation& s) { EXPECT_FALSE(s.DragX0(3)); },
       {}},
      {"FaultWhileRunning",
       [](TSimulation& s) {
         s.Start();
         s.SetParameter(&P::FMass, 0);
       },
       [](TSimulation& s) { s.Tick(); },
       {"running 0", "fault"}},
      {"FaultOfAStep",
       [](TSimulation& s) { s.SetParameter(&P::FMass, 0); },
       [](TSimulation& s) { s.Step(); },
       {"fault"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TLoggingListener listener;  // outlives the simulation, which tells it when it goes
    TSimulation simulation;
    if (c.Before) c.Before(simulation);
    simulation.AddListener(listener);
    c.Act(simulation);
    EXPECT_EQ(listener.Heard, c.Expected);
  }
}

// The state at each announcement is the complete new one.
TEST(SimulationListenerTest, ListenersReadTheNewState) {
  struct TReader : TSimulationListener {
    TSimulation* Simulation = nullptr;
    std::vector<std::string> Seen;
    void OnTicked(const TTickReport& tick) override {
      EXPECT_EQ(&tick, &Simulation->LastTick());
      EXPECT_EQ(Simulation->StepCount(), tick.StepsBefore + tick.Result.StepsDone);
      EXPECT_EQ(Simulation->Balance().Count(),
                static_cast<long long>(Simulation->Record().SamplesAdded()));
      Seen.push_back("tick " + std::to_string(Simulation->StepCount()));
    }
    void OnReset() override {
      EXPECT_EQ(Simulation->StepCount(), 0);
      EXPECT_EQ(Simulation->Model().FTime, 0);
      EXPECT_EQ(Simulation->Model().FX, Simulation->Model().FX0);
      EXPECT_EQ(Simulation->Record().Size(), 1u);
      EXPECT_EQ(Simulation->Balance().Count(), 1);
      EXPECT_FALSE(Simulation->LastPeak().has_value());
      Seen.push_back("reset");
    }
    void OnRunningChanged(bool running) override { EXPECT_EQ(Simulation->Running(), running); }
    void OnParametersChanged() override {
      Seen.push_back("k " + std::to_string(static_cast<double>(Simulation->Model().FSpringCoeff)));
    }
  } reader;
  TSimulation simulation({.FMass = 0.5, .FSpringCoeff = 10, .FX0 = 2});
  reader.Simulation = &simulation;
  simulation.AddListener(reader);
  simulation.Start();
  for (int i = 0; i < 20; ++i) simulation.Tick();  // the first peak comes at step 14051
  ASSERT_TRUE(simulation.LastPeak().has_value());
  EXPECT_EQ(simulation.LastPeak()->RunStep, 14051);
  simulation.SetParameter(&P::FSpringCoeff, 4);
  simulation.Reset();
  ASSERT_EQ(reader.Seen.size(), 22u);
  EXPECT_EQ(reader.Seen[0], "tick 750");
  EXPECT_EQ(reader.Seen[19], "tick 15000");
  EXPECT_EQ(reader.Seen[20], "k 4.000000");
  EXPECT_EQ(reader.Seen[21], "reset");
}

// Listeners are told in the order they were added, each once however often
// it was added; one removed hears nothing more, also when it is removed, or
// removes another, while they are being told; one added while they are told
// hears from the next announcement on.
TEST(SimulationListenerTest, ListenersComeAndGoAlsoWhileTold) {
  std::vector<std::string> order;
  struct TNamed : TLoggingListener {
    std::vector<std::string>* Order = nullptr;
    std::string Name;
    std::function<void()> OnTick;
    void OnTicked(const TTickReport& tick) override {
      TLoggingListener::OnTicked(tick);
      Order->push_back(Name);
      if (OnTick) OnTick();
    }
  };
  TNamed a, b, c, late;
  TSimulation simulation;
  for (auto [listener, name] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}, {&late, "late"}}) {
    listener->Order = &order;
    listener->Name = name;
  }
  simulation.AddListener(a);
  simulation.AddListener(b);
  simulation.AddListener(a);
  simulation.AddListener(c);
  simulation.Tick();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));

  // a removes itself and c, and adds late, while it is told.
  a.OnTick = [&] {
    simulation.RemoveListener(a);
    simulation.RemoveListener(c);
    simulation.AddListener(late);
  };
  order.clear();
  simulation.Tick();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  order.clear();
  simulation.Tick();
  EXPECT_EQ(order, (std::vector<std::string>{"b", "late"}));
  simulation.RemoveListener(b);
  simulation.RemoveListener(b);  // not there: nothing happens
  order.clear();
  simulation.Reset();
  simulation.Tick();
  EXPECT_EQ(order, (std::vector<std::string>{"late"}));
  EXPECT_EQ(late.Heard, (Heard{"tick", "reset", "tick"}));
}

// A listener's exception reaches the caller with the state complete, and
// the listeners after it are not told; they hear the next change again.
TEST(SimulationListenerTest, AListenersErrorReachesTheCallerAfterTheChange) {
  struct TThrowing : TSimulationListener {
    void OnTicked(const TTickReport&) override { throw std::runtime_error("drawing failed"); }
  } throwing;
  TLoggingListener after;
  TSimulation simulation;
  simulation.AddListener(throwing);
  simulation.AddListener(after);
  EXPECT_THROW(simulation.Tick(), std::runtime_error);
  EXPECT_EQ(simulation.StepCount(), 750);
  EXPECT_EQ(simulation.Record().SamplesAdded(), 76u);
  EXPECT_EQ(simulation.Balance().Count(), 76);
  EXPECT_TRUE(after.Heard.empty());
  simulation.Reset();
  EXPECT_EQ(after.Heard, Heard{"reset"});
}

// A simulation that goes first tells its listeners, which then need not
// remove themselves.
TEST(SimulationListenerTest, ListenersHearWhenTheSimulationGoes) {
  TLoggingListener listener;
  {
    TSimulation simulation;
    simulation.AddListener(listener);
  }
  EXPECT_EQ(listener.Heard, Heard{"detached"});
}

TEST(SimulationListenerTest, ANullParameterIsRefused) {
  TLoggingListener listener;
  TSimulation simulation;
  simulation.AddListener(listener);
  EXPECT_THROW(simulation.SetParameter(nullptr, 1), std::invalid_argument);
  EXPECT_TRUE(listener.Heard.empty());
  EXPECT_TRUE(simulation.Parameters().SameAs(TOscillatorParameters{}));
}

}  // namespace
