// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "TOscillatorParameters.h"
#include "TResonancePoint.h"
#include "TSweepOptions.h"

// The resonance curve of the oscillator: for each drive frequency of a list,
// the model runs headless from the given parameters and initial conditions
// until its motion is steady, and the steady amplitude and phase lag of x are
// measured. The frequencies are independent, so they are shared out among
// worker threads; a frequency's result depends on nothing but its own run,
// so the results are the same for any number of threads.
//
// Start() returns at once; Cancel() may be called from any thread at any
// time and makes the workers stop within a few hundred steps. Wait() (and the
// destructor, which cancels first) joins every worker.
class TResonanceSweep {
 public:
  // Throws std::invalid_argument for a frequency that is not positive and finite.
  TResonanceSweep(const TOscillatorParameters& parameters, std::vector<double> frequencies,
                  const TSweepOptions& options = {});
  ~TResonanceSweep();
  TResonanceSweep(const TResonanceSweep&) = delete;
  TResonanceSweep& operator=(const TResonanceSweep&) = delete;

  // `points` frequencies spread evenly from `from` to `to`, both included;
  // one point gives `from` alone. Throws std::invalid_argument for points < 1.
  static std::vector<double> Frequencies(double from, double to, int points);

  // The measurement at one frequency; stops early (status Cancelled) when
  // `cancel` becomes true.
  static TResonancePoint Measure(const TOscillatorParameters& parameters, double w,
                                 const TSweepOptions& options,
                                 const std::atomic<bool>* cancel = nullptr);

  // The worker count for a request: 0 means one per hardware thread; never
  // more than the frequencies, never less than 1.
  unsigned ThreadCount(unsigned requested) const;

  // Starts the workers (see ThreadCount). Only once per sweep.
  void Start(unsigned threads = 0);
  // Joins the workers.
  void Wait();
  // Start, Wait, and the results; with one worker the calling thread does
  // the work.
  std::vector<TResonancePoint> Run(unsigned threads = 0);
  // Asks the workers to stop; unfinished frequencies stay Cancelled.
  void Cancel() noexcept { FCancel.store(true, std::memory_order_relaxed); }

  // True once every worker has finished its last frequency.
  bool Finished() const noexcept { return FFinished.load(std::memory_order_acquire); }
  // Frequencies finished so far (measured or given up by a cancel).
  int PointsDone() const noexcept { return FDone.load(std::memory_order_relaxed); }
  int PointCount() const noexcept { return static_cast<int>(FFrequencies.size()); }
  // Whether frequency `index` is finished, so that its result may be read
  // while the others run.
  bool PointDone(int index) const noexcept;
  // One result per frequency, in the given order; complete once Finished().
  const std::vector<TResonancePoint>& Results() const noexcept { return FResults; }

 private:
  void Work();

  TOscillatorParameters FParameters;
  std::vector<double> FFrequencies;
  TSweepOptions FOptions;
  std::vector<TResonancePoint> FResults;
  std::atomic<int> FNext{0};
  std::atomic<int> FDone{0};
  std::atomic<int> FRunning{0};
  std::atomic<bool> FCancel{false};
  std::atomic<bool> FFinished{false};
  std::vector<std::jthread> FWorkers;
};
