// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "TOscillatorParameters.h"
#include "TResonancePoint.h"
#include "TSweepOptions.h"

// The resonance curve of the oscillator: for each drive frequency of a list,
// the model runs headless from the given parameters until its motion is
// steady, and the steady amplitude and phase lag of x are measured (see
// Measure for where each run starts and when it counts as steady). The
// frequencies are independent, so they are shared out among worker threads;
// a frequency's result depends on nothing but its own run, so the results
// are the same, bit for bit, for any number of threads.
//
// Start() returns at once; Cancel() may be called from any thread at any
// time and makes the workers stop within a few hundred steps. Wait() (and the
// destructor, which cancels first) joins every worker.
class TResonanceSweep {
 public:
  // Throws std::invalid_argument for what CheckSweep refuses: no drive, no
  // mass, a frequency that is not positive and finite or that has too few
  // steps per period (see SweepRefusal.h).
  TResonanceSweep(const TOscillatorParameters& parameters, std::vector<double> frequencies,
                  const TSweepOptions& options = {});
  ~TResonanceSweep();
  TResonanceSweep(const TResonanceSweep&) = delete;
  TResonanceSweep& operator=(const TResonanceSweep&) = delete;

  // `points` frequencies spread evenly from `from` to `to`, both included;
  // one point gives `from` alone. Throws std::invalid_argument for points < 1.
  static std::vector<double> Frequencies(double from, double to, int points);
  // Frequency `index` (0 to points - 1) of Frequencies(from, to, points).
  static double FrequencyAt(double from, double to, int points, int index);

  // The measurement at one frequency; stops early (status Cancelled) when
  // `cancel` becomes true. Throws std::invalid_argument for a frequency that
  // CheckSweepFrequency refuses.
  //
  // Where the run starts: with viscous damping (f > 0) and options.WarmStart,
  // at the textbook steady state of the viscous motion for w (x and v of
  // A*cos(w*t - phi) at t = 0, dry friction left out); otherwise at the given
  // x0 and v0. With f > 0 the model has one steady state, which every start
  // reaches: the difference between two motions under the same drive is a
  // free motion that the viscous force damps (dry friction, a force that
  // grows with the velocity, only takes more of its energy), so a start near
  // the steady state only shortens the wait.
  //
  // When it is steady: the amplitudes of the last SettlePeriods periods
  // agree within the tolerance, and the free motion from the start can no
  // longer move x by more than the tolerance times the amplitude over those
  // periods. The latter is a bound on the free motion of the viscous
  // oscillator, decaying with the slowest rate of its modes (f/2m when
  // underdamped), from the start's distance to the steady state measured
  // over those periods; so a warm start is steady once its small difference
  // from the model's own steady state has gone, and a start far away cannot
  // pass early. With dry friction alone (f = 0, u != 0) no such rate is
  // known; there the figures must also agree with those of the same number
  // of periods halfway through the run. With neither (f <= 0, u = 0) no
  // steady state exists: the run goes on to the time limit and ends
  // Unsettled. A settled phase lies in [0, pi] (a lag just outside, left by
  // rounding, is set to the nearer end).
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
  // Whether frequency `index` is finished (measured or given up by a
  // cancel), so that Results()[index] may be read from any thread while the
  // others run; false for an index out of range.
  bool PointDone(int index) const noexcept;
  // One result per frequency, in the given order; complete once Finished(),
  // and each one once its PointDone.
  const std::vector<TResonancePoint>& Results() const noexcept { return FResults; }

 private:
  void Work();

  TOscillatorParameters FParameters;
  std::vector<double> FFrequencies;
  TSweepOptions FOptions;
  std::vector<TResonancePoint> FResults;
  // One flag a frequency, set (release) once its result is written.
  std::vector<std::atomic<bool>> FPointDone;
  std::atomic<int> FNext{0};
  std::atomic<int> FDone{0};
  std::atomic<int> FRunning{0};
  std::atomic<bool> FCancel{false};
  std::atomic<bool> FFinished{false};
  std::vector<std::jthread> FWorkers;
};
