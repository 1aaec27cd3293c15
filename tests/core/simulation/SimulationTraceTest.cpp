// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation against the trace tool's committed traces: driven by its
// ticks at any tempo, or by single steps, it finds the same peaks and stands
// at the end of each full tick where the trace says, to the bit, and faults
// at the same step with the same message.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "FloatFormat.h"
#include "GoldenTraceCases.h"
#include "SimulationTestSupport.h"
#include "TArithmeticError.h"
#include "TSimulation.h"

namespace {

// Writes the trace tool's lines from what a simulation tells: every peak,
// and the end of every `ticksPerLine` ticks as one tick of the trace.
class TTraceWriter : public TSimulationListener {
 public:
  explicit TTraceWriter(int ticksPerLine) : FTicksPerLine(ticksPerLine) {}

  const TSimulation* Simulation = nullptr;  // the one it listens to

  std::string Text;
  bool Faulted = false;

  void OnTicked(const TTickReport& tick) override {
    WritePeaks(tick);
    if (++FTicks % FTicksPerLine != 0) return;
    const TOscillatorModel& m = Simulation->Model();
    Text += "tick " + std::to_string(FTicks / FTicksPerLine) + " " + ExtendedHex(m.FTime) + " " +
            ExtendedHex(m.FX) + " " + ExtendedHex(m.FV) + "\n";
  }
  void OnFault(const TTickReport& tick) override {
    WritePeaks(tick);
    Faulted = true;
    Text += "error " + std::to_string(tick.StepsBefore + tick.Result.StepsDone + 1) + " " +
            TArithmeticError::MessageFor(*tick.Result.Fault) + "\n";
  }

 private:
  void WritePeaks(const TTickReport& tick) {
    for (const TTickPeak& peak : tick.Peaks)
      Text += "peak " + std::to_string(peak.RunStep) + " " + ExtendedHex(peak.XPrev1) + " " +
              ExtendedHex(peak.X) + "\n";
  }

  int FTicksPerLine;
  int FTicks = 0;
};

// How the simulation is driven: started and ticked by the clock at 1/divisor
// of the full tempo, or stopped and stepped (Krok) one full tick at a time.
struct TraceDrive {
  const char* Name;
  int Divisor;
  bool Steps;
};

struct TraceRun {
  TraceCase Case;
  TraceDrive Drive;
};

void PrintTo(const TraceRun& run, std::ostream* os) {
  *os << run.Case.Golden << " " << run.Drive.Name;
}

std::string Golden(const char* name) {
  std::ifstream file(std::string(WAVORIN_GOLDEN_DIR) + "/" + name + ".txt", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class SimulationTraceTest : public ::testing::TestWithParam<TraceRun> {};

TEST_P(SimulationTraceTest, GivesTheCommittedTrace) {
  const TraceCase& c = GetParam().Case;
  const TraceDrive& drive = GetParam().Drive;
  const std::string expected = Golden(c.Golden);
  ASSERT_FALSE(expected.empty()) << "no trace " << c.Golden;

  const double* v = c.Values.data();
  const int ticksPerLine = drive.Steps ? 1 : drive.Divisor;
  TTraceWriter writer(ticksPerLine);  // outlives the simulation
  TSimulation simulation({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
  writer.Simulation = &simulation;
  simulation.AddListener(writer);
  simulation.SetTempo(drive.Divisor);
  if (!drive.Steps) simulation.Start();
  for (long long n = 0; n < static_cast<long long>(c.Ticks) * ticksPerLine && !writer.Faulted;
       ++n) {
    if (drive.Steps)
      ASSERT_TRUE(simulation.Step());
    else
      simulation.Tick();
  }
  EXPECT_EQ(writer.Text, expected);
  // A fault stops the motion; otherwise it runs on (or stays stopped when
  // stepped).
  EXPECT_EQ(simulation.Running(), !drive.Steps && !writer.Faulted);
  EXPECT_EQ(simulation.LastTick().Result.Failed(), writer.Faulted);
}

const TraceDrive Drives[] = {
    {"Ticks", 1, false},
    {"TicksAtAQuarter", 4, false},
    {"TicksAtATenth", 10, false},
    {"SingleSteps", 1, true},
};

std::vector<TraceRun> Runs() {
  std::vector<TraceRun> runs;
  for (const TraceCase& c : GoldenTraces)
    for (const TraceDrive& drive : Drives) runs.push_back({c, drive});
  // Krok runs a full tick whatever the tempo.
  runs.push_back({GoldenTraces[4], {"SingleStepsAtATenth", 10, true}});
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Traces, SimulationTraceTest, ::testing::ValuesIn(Runs()),
                         [](const auto& info) {
                           return std::string(info.param.Case.Golden) + "_" + info.param.Drive.Name;
                         });

}  // namespace
