// SPDX-License-Identifier: GPL-3.0-or-later
// The clock ticks its simulation every 75 ms while it runs, stops with it,
// also at a fault, and hands an error that leaves a tick to the error box.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <vector>

#include "TErrorBox.h"
#include "TSimulation.h"
#include "TSimulationClock.h"

namespace {

using P = TOscillatorParameters;

class SimulationClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FPrevious = TErrorBox::SetReporter([this](const QString& m) { Errors.push_back(m); });
  }
  void TearDown() override { TErrorBox::SetReporter(FPrevious); }

  std::vector<QString> Errors;

 private:
  TErrorBox::TReporter FPrevious;
};

TEST_F(SimulationClockTest, RunsWhileTheSimulationRuns) {
  TSimulation simulation;
  TSimulationClock clock(simulation, nullptr);
  QTimer* timer = clock.Timer();
  EXPECT_EQ(timer->objectName(), "Timer1");
  EXPECT_EQ(timer->interval(), 75);
  EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
  EXPECT_FALSE(timer->isActive());

  simulation.Start();
  EXPECT_TRUE(timer->isActive());
  // A few ticks of 750 steps each.
  QTRY_VERIFY_WITH_TIMEOUT(simulation.StepCount() >= 3 * 750, 10000);
  EXPECT_EQ(simulation.StepCount() % 750, 0);
  simulation.Suspend();
  EXPECT_FALSE(timer->isActive());
  simulation.Start();
  simulation.Reset();
  EXPECT_FALSE(timer->isActive());

  // A clock made for a running simulation runs at once.
  simulation.Start();
  TSimulationClock second(simulation, nullptr);
  EXPECT_TRUE(second.Timer()->isActive());
  EXPECT_TRUE(Errors.empty());
}

// The fault stops the simulation and so the clock; it is the simulation's
// to tell, not an error of the clock.
TEST_F(SimulationClockTest, StopsAtAFault) {
  TSimulation simulation;
  TSimulationClock clock(simulation, nullptr);
  simulation.SetParameter(&P::FMass, 0);
  simulation.Start();
  QTRY_VERIFY_WITH_TIMEOUT(!simulation.Running(), 10000);
  EXPECT_FALSE(clock.Timer()->isActive());
  EXPECT_TRUE(simulation.LastTick().Result.Failed());
  EXPECT_TRUE(Errors.empty());
}

TEST_F(SimulationClockTest, AnErrorOfATickGoesToTheErrorBox) {
  struct TThrowing : TSimulationListener {
    void OnTicked(const TTickReport&) override { throw std::runtime_error("drawing failed"); }
  } throwing;  // outlives the simulation
  TSimulation simulation;
  simulation.AddListener(throwing);
  TSimulationClock clock(simulation, nullptr);
  simulation.Start();
  QTRY_VERIFY_WITH_TIMEOUT(!Errors.empty(), 10000);
  EXPECT_EQ(Errors.front(), "drawing failed");
}

TEST_F(SimulationClockTest, StopsWhenTheSimulationGoes) {
  auto simulation = std::make_unique<TSimulation>();
  TSimulationClock clock(*simulation, nullptr);
  simulation->Start();
  simulation.reset();
  EXPECT_FALSE(clock.Timer()->isActive());
  QTest::qWait(200);  // no tick of a simulation that is gone
  EXPECT_TRUE(Errors.empty());
}

}  // namespace
