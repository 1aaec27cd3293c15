// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <vector>

#include "TOscillatorParameters.h"
#include "TResonancePoint.h"
#include "TSweepOptions.h"
#include "TWorkerThread.h"

// Whether the driven motion reaches a steady state at given parameters.
enum class TSteadyState {
  Reached,           // the model's free motion dies away (viscous force)
  DryFrictionAlone,  // f = 0, u != 0: no rate is known; judged by the run
  NoDamping,         // f = 0, u = 0: the free swing never dies away
  FreeMotionGrows    // f < 0, or the steps' gain outweighs the viscous
                     // damping: the free swing does not die away
};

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
// destructor, which cancels first) joins every worker. Where no thread can
// be started (a WebAssembly build without threads), there is one worker,
// the calling thread: Start() measures every frequency before it returns,
// and the sweep is Finished() then.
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
  // x0 and v0. The start only decides how long the wait is: what is left of
  // it, the difference between the run and the model's steady motion, is a
  // free motion of the model, which dies away from any start at the rate
  // below. (Near w = w0/n for a whole n >= 2, where a harmonic of the drive
  // meets the natural frequency, the peak scaling can keep up different
  // steady motions from different starts: at m 1, k 400, f 0.05, w 4 the
  // warm and the cold start settle 1.4 % apart.)
  //
  // The free motion's rate. Leaving the drive aside, the model's step is
  // linear in (x, v) but for the peak scaling and dry friction, and both of
  // these take energy from the difference of two runs that have come close
  // (dry friction acts against the velocity, so it holds the faster run back
  // at least as hard as the slower one; the scaling shrinks x at a peak of
  // both); so what is left of the start dies away at least at the rate r of
  // the step's linear map (TFreeMotionRate: about f/2m - k*dt/(4m) when
  // underdamped, the slower mode when overdamped), in which the steps' own
  // gain counts against the viscous damping. The rule counts on r less a margin of
  // RateMargin (5 %) of the viscous rate and of the steps' share each. When
  // that is not above 0 the free motion does not die away (SteadyStateOf:
  // no viscous force and no dry friction, a negative viscous force, or the
  // steps' gain outweighs the viscous damping): no steady state is reached,
  // the run goes on to the time limit and ends Unsettled with the figures
  // of the last periods.
  //
  // When it is steady. The run is cut into whole drive periods, each
  // starting where the textbook motion crosses 0, so that its extremes lie
  // inside it. The figures of a window of periods are the amplitude and the
  // middle of its largest and smallest x, the fitted offset c and the
  // fitted phasor (a, b). The steady motion gives every window the same
  // figures; what is left of the start adds to each (to first order) a
  // share that shrinks at least by exp(-r*W) in W seconds. So between two
  // windows W apart a figure changes by at least (1 - exp(-r*W)) of its
  // share in the earlier window, and its share in the later window is at
  // most Delta/(exp(r*W) - 1), Delta being the change. The windows
  // compared are SettlePeriods - 1 long (at least 1), so that the first
  // comparison comes once SettlePeriods periods are done; the measured
  // periods, the last SettlePeriods, reach one period further back than the
  // later window, and their share is at most exp(r*T) times its share. For the phasor the bound
  // holds at any time, since it is a turning vector; the other figures are single numbers, and when
  // the free swing is much slower than the drive its share passes through 0
  // twice a swing, so the test must pass for half a swing of the free motion
  // in a row (at least one period, at most the lag). The windows compared
  // lie about 1/r apart (LagDecay), the figures' own unsteadiness then
  // weighing little, at least one period and at most MaxLagPeriods; until
  // the run is that long, the first window is the earlier one. A free swing
  // at another frequency than the drive's averages out of a window's fit
  // but moves the single periods' amplitudes once the window spans a beat
  // of the two, so the amplitudes of the measured periods must also agree
  // within the tolerance. Settled: the largest share so estimated is below
  // options.Tolerance (0.1 %) of the amplitude and the amplitudes agree; the
  // figures are those of the measured periods. TimeLimit: the free motion
  // dies away, but options.TimeLimit comes first.
  //
  // With dry friction alone (f = 0, u != 0) there is no rate to count on:
  // the measured periods' amplitudes must agree, and their figures must
  // agree with those of as many periods halfway through the run. A settled phase lies in [0, pi] (a
  // lag just outside, left by rounding, is set to the nearer end).
  static TResonancePoint Measure(const TOscillatorParameters& parameters, double w,
                                 const TSweepOptions& options,
                                 const std::atomic<bool>* cancel = nullptr);

  // Whether the model's free motion dies away at these parameters, so that
  // a steady state is reached, and why not (the same at every drive
  // frequency; see Measure).
  static TSteadyState SteadyStateOf(const TOscillatorParameters& parameters);

  // The worker count for a request: 0 means one per hardware thread; never
  // more than the frequencies, never less than 1 (and 1 where no thread can
  // be started).
  unsigned ThreadCount(unsigned requested) const;

  // Starts the workers (see ThreadCount); without threads, does the work
  // (see above). Only once per sweep.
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
  std::vector<TWorkerThread> FWorkers;  // joined by Wait
};
