// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one redraw of the graphs window with a full 20 s span, for each
// tab, after a tick: the graphs filled from the record and the window
// painted. "full": everything drawn again, as when an axis has changed;
// "full=0": as on most ticks, when the axes stay: the new pieces of the lines
// against time, or the phase portrait's lines, and the part of the plot that
// changed painted. "theory=1": the x(t) tab with the exact solution and the
// difference shown. Runs on Qt's offscreen platform unless another one is
// chosen.
#include <benchmark/benchmark.h>

#include <qcustomplot.h>
#include <QApplication>
#include <QSignalBlocker>
#include <QTabWidget>
#include <cstdlib>

#include "TGraphsForm.h"
#include "TSimulation.h"
#include "TSimulationAdapter.h"

namespace {

// A damped, driven, rubbing run with its record, 30 s in: more than the span.
struct TRun {
  TSimulation Simulation;
  TSimulationAdapter Adapter{Simulation, nullptr};
  explicit TRun(Extended friction)
      : Simulation({.FViscousCoeff = 0.05,
                    .FFrictionCoeff = friction,
                    .FForceAmplitude = 3,
                    .FForceFrequency = 4}) {
    while (Simulation.Model().FTime < 30) Simulation.Tick();
  }
};

void Redraw(benchmark::State& state) {
  // Without dry friction when the theory is shown, so that there is one.
  const bool theory = state.range(2) != 0;
  TRun run(theory ? EXTENDED_LITERAL(0.0) : EXTENDED_LITERAL(0.01));
  TGraphsForm form(run.Adapter, nullptr);
  form.resize(560, 520);
  form.Tabs->setCurrentIndex(static_cast<int>(state.range(0)));
  form.TheoryBox->setChecked(theory);
  form.DifferenceBox->setChecked(theory);
  form.show();
  QApplication::processEvents();
  auto* plot = static_cast<QCustomPlot*>(form.Tabs->currentWidget());
  const bool full = state.range(1) != 0;
  for (auto _ : state) {
    // The motion goes on by a tick (not timed, and unheard), then the window
    // follows it.
    state.PauseTiming();
    {
      const QSignalBlocker quiet(run.Adapter);
      run.Simulation.Tick();
    }
    state.ResumeTiming();
    form.MotionChanged();
    if (full) plot->replot(QCustomPlot::rpImmediateRefresh);
    QApplication::processEvents();
  }
}

}  // namespace

BENCHMARK(Redraw)
    ->ArgNames({"tab", "full", "theory"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {0}})
    ->Args({0, 0, 1})
    ->Args({0, 1, 1})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
