// SPDX-License-Identifier: GPL-3.0-or-later
#include "TResonanceSweep.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <stdexcept>

#include "ModelMath.h"
#include "ModelSetup.h"
#include "SweepRefusal.h"
#include "TFreeMotionRate.h"
#include "TextbookResponse.h"
#include "X87Precision.h"

// How one frequency is measured. The model runs in short ticks and x is
// sampled after each; the samples are fine enough (w times the sampling
// interval at most 0.1 rad) that a parabola through the three samples around
// a maximum or minimum gives it to a few millionths. The samples are grouped
// by whole drive periods [s + n*T, s + (n+1)*T), s being where the textbook
// motion first crosses 0, so that the extremes lie well inside a period (one
// at a period's end would be cut off, its samples split between two
// periods); the stretch before s is left out. Per period: the largest and
// smallest x, and the sums of a least-squares fit
// x = c + a*cos(w*t) + b*sin(w*t).
// The amplitude is half the peak-to-peak over the last few periods, and the
// phase lag is atan2(b, a) from their joint fit, which holds however the
// samples fall against the period's ends and whatever the offset c (dry
// friction can leave the block off the rest position). When the motion
// counts as steady, and where it starts, is told in the header (Measure).

namespace {

constexpr Extended Pi = std::numbers::pi_v<Extended>;

// Largest drive phase between two samples, rad.
constexpr Extended SamplePhase = EXTENDED_LITERAL(0.1);
// Longest sampling interval, steps.
constexpr int MaxSampleSteps = 250;

// The figures of one drive period (or of several, summed).
// The fitted x = c + a*cos(w*t) + b*sin(w*t); all 0 when undetermined (too
// few samples).
struct TFit {
  Extended C = 0, A = 0, B = 0;
};

struct TPeriodFigures {
  Extended Start = 0;  // time of the first sample, s
  Extended Max = -INFINITY;
  Extended Min = INFINITY;
  // Sums over the samples of 1, c, s, c*c, s*s, c*s, x, x*c, x*s with
  // c = cos(w*t) and s = sin(w*t).
  Extended N = 0, C = 0, S = 0, CC = 0, SS = 0, CS = 0, X = 0, XC = 0, XS = 0;

  void Add(Extended t, Extended x, Extended w) {
    if (N == 0) Start = t;
    Max = std::max(Max, x);
    Min = std::min(Min, x);
    const Extended c = modelmath::Cos(w * t);
    const Extended s = modelmath::Sin(w * t);
    N += 1;
    C += c;
    S += s;
    CC += c * c;
    SS += s * s;
    CS += c * s;
    X += x;
    XC += x * c;
    XS += x * s;
  }

  // Adds a later period's figures.
  void Merge(const TPeriodFigures& o) {
    if (N == 0) Start = o.Start;
    Max = std::max(Max, o.Max);
    Min = std::min(Min, o.Min);
    N += o.N;
    C += o.C;
    S += o.S;
    CC += o.CC;
    SS += o.SS;
    CS += o.CS;
    X += o.X;
    XC += o.XC;
    XS += o.XS;
  }

  Extended Amplitude() const { return N > 0 ? (Max - Min) / 2 : 0; }

  TFit Fit() const {
    // Cramer's rule on the normal equations of (c, a, b).
    const auto det3 = [](Extended a11, Extended a12, Extended a13, Extended a21, Extended a22,
                         Extended a23, Extended a31, Extended a32, Extended a33) {
      return a11 * (a22 * a33 - a23 * a32) - a12 * (a21 * a33 - a23 * a31) +
             a13 * (a21 * a32 - a22 * a31);
    };
    const Extended d = det3(N, C, S, C, CC, CS, S, CS, SS);
    if (!(Abs(d) > 0)) return {};
    return {det3(X, C, S, XC, CC, CS, XS, CS, SS) / d, det3(N, X, S, C, XC, CS, S, XS, SS) / d,
            det3(N, C, X, C, CC, XC, S, CS, XS) / d};
  }

  // The lag of the fitted sinusoid behind cos(w*t), in (-pi/2, 3pi/2]; 0
  // when the fit is undetermined (too few samples, or no motion).
  Extended Phase() const {
    const TFit fit = Fit();
    if (fit.A == 0 && fit.B == 0) return 0;
    Extended phase = modelmath::Atan2(fit.B, fit.A);
    if (phase <= -Pi / 2) phase += 2 * Pi;
    return phase;
  }
};

// Raises the period's maximum or minimum to the vertex of the parabola
// through three successive samples when the middle one is a local extreme.
void RefineExtreme(TPeriodFigures& period, Extended y0, Extended y1, Extended y2) {
  const Extended curvature = y0 - 2 * y1 + y2;
  const bool peak = y1 > y0 && y1 >= y2;
  const bool trough = y1 < y0 && y1 <= y2;
  if ((!peak && !trough) || curvature == 0) return;
  const Extended slope = y2 - y0;
  // The vertex lies within one sample of the middle one.
  if (Abs(slope) > Abs(curvature)) return;
  const Extended vertex = y1 - slope * slope / (8 * curvature);
  if (peak) period.Max = std::max(period.Max, vertex);
  if (trough) period.Min = std::min(period.Min, vertex);
}

// The last `count` whole periods of `done`, merged (or `partial` when there
// is none).
TPeriodFigures LastPeriods(const std::vector<TPeriodFigures>& done, int count,
                           const TPeriodFigures& partial) {
  const int n = static_cast<int>(done.size());
  count = std::min(count, n);
  if (count == 0) return partial;
  TPeriodFigures joint;
  for (int i = n - count; i < n; ++i) joint.Merge(done[static_cast<std::size_t>(i)]);
  return joint;
}

// Fills the point's figures from the last `count` whole periods of `done`
// (or from `partial` when there is none).
void TakeFigures(TResonancePoint& point, const std::vector<TPeriodFigures>& done, int count,
                 const TPeriodFigures& partial) {
  const TPeriodFigures joint = LastPeriods(done, count, partial);
  point.Periods = std::min(count, static_cast<int>(done.size()));
  point.Amplitude = joint.Amplitude();
  point.Phase = joint.Phase();
}

// True when the amplitudes of the last `count` periods agree within `tolerance`.
bool Steady(const std::vector<TPeriodFigures>& done, int count, Extended tolerance) {
  const int n = static_cast<int>(done.size());
  if (n < count) return false;
  Extended low = INFINITY, high = -INFINITY;
  for (int i = n - count; i < n; ++i) {
    const Extended a = done[static_cast<std::size_t>(i)].Amplitude();
    low = std::min(low, a);
    high = std::max(high, a);
  }
  return high - low <= tolerance * high;
}

// The figures of a window of whole periods that the settle rule follows:
// the amplitude and the middle (half the sum) of its largest and smallest x,
// and the fitted c, a, b.
struct TWindowFigures {
  Extended Amplitude = 0, Middle = 0, C = 0, A = 0, B = 0;
};

TWindowFigures WindowFiguresOf(const TPeriodFigures& joint) {
  const TFit fit = joint.Fit();
  return {joint.Amplitude(), (joint.Max + joint.Min) / 2, fit.C, fit.A, fit.B};
}

// The largest change of a window's figures from an earlier window's: the
// amplitude, the middle, the offset c, and the fitted phasor (a, b) as one.
Extended Change(const TWindowFigures& earlier, const TWindowFigures& later) {
  return std::max({Abs(later.Amplitude - earlier.Amplitude), Abs(later.Middle - earlier.Middle),
                   Abs(later.C - earlier.C),
                   modelmath::Hypot(later.A - earlier.A, later.B - earlier.B)});
}

// The share of the free motion's rate that the rule does not count on: this
// part of the viscous rate and of the steps' share, each (see Measure).
constexpr Extended RateMargin = EXTENDED_LITERAL(0.05);
// The two windows the rule compares lie about LagDecay / rate apart (the
// free motion shrinks by e over that time), at least one period and at most
// MaxLagPeriods periods.
constexpr Extended LagDecay = EXTENDED_LITERAL(1.0);
constexpr int MaxLagPeriods = 4096;

// The decay rate the settle rule counts on (see Measure), 1/s: <= 0 when the
// free motion does not die away, within the margin.
Extended SettleRate(const TFreeMotionRate& free) {
  const Extended margin = RateMargin * (Abs(free.ViscousRate) + Abs(free.ViscousRate - free.Rate));
  const Extended rate = free.Rate - margin;
  return IsFinite(rate) ? rate : 0;
}

// The step the sweep integrates with: the window's, s.
Extended SweepTimeStep() {
  TOscillatorModel model;
  model.SetStepSettings(kTickIntervalMs);
  return model.FTimeStep;
}

TSteadyState SteadyStateAt(const TOscillatorParameters& p, Extended dt) {
  if (p.FViscousCoeff == 0)
    return p.FFrictionCoeff == 0 ? TSteadyState::NoDamping : TSteadyState::DryFrictionAlone;
  if (!(p.FViscousCoeff > 0) || !(SettleRate(FreeMotionRateOf(p, dt)) > 0))
    return TSteadyState::FreeMotionGrows;
  return TSteadyState::Reached;
}

// How one frequency's run decides that it is steady (see Measure).
class TSettleRule {
 public:
  TSettleRule(const TOscillatorParameters& parameters, Extended dt, Extended period, int periods,
              Extended tolerance)
      : FSteadyState(SteadyStateAt(parameters, dt)),
        FPeriods(periods),
        FCompared(std::max(1, periods - 1)),
        FPeriod(period),
        FTolerance(tolerance) {
    if (FSteadyState != TSteadyState::Reached) return;
    const TFreeMotionRate free = FreeMotionRateOf(parameters, dt);
    FRate = SettleRate(free);
    FLag = static_cast<int>(
        std::clamp<Extended>(Round(LagDecay / (FRate * period)), 1, MaxLagPeriods));
    // Half a swing of the free motion, or the window when it does not swing.
    const Extended half = free.Frequency > 0 ? Ceil(Pi / (free.Frequency * period)) : periods;
    FHold = static_cast<int>(std::clamp<Extended>(half, 1, FLag));
  }

  TSteadyState SteadyState() const { return FSteadyState; }

  // Called once a period closes, with the closed periods so far (all of them
  // with dry friction alone, else at least the last `periods`); true once
  // the run counts as steady.
  bool Settled(const std::vector<TPeriodFigures>& done) {
    switch (FSteadyState) {
      case TSteadyState::DryFrictionAlone:
        return DrySettled(done);
      case TSteadyState::Reached:
        break;
      case TSteadyState::NoDamping:
      case TSteadyState::FreeMotionGrows:
        return false;
    }
    const int kept = static_cast<int>(done.size());
    if (kept < FCompared) return false;
    FWindows.push_back(WindowFiguresOf(LastPeriods(done, FCompared, {})));
    if (static_cast<int>(FWindows.size()) > FLag + 1) FWindows.pop_front();
    if (kept < FPeriods || FWindows.size() < 2) return false;
    // The earliest window kept: the first one until the run is long enough.
    const int lag = static_cast<int>(FWindows.size()) - 1;
    // What is left in the later window, and in the measured periods, which
    // start FPeriods - FCompared periods earlier.
    const Extended left =
        Change(FWindows.front(), FWindows.back()) /
        modelmath::Expm1(FRate * static_cast<Extended>(lag) * FPeriod) *
        modelmath::Exp(FRate * static_cast<Extended>(FPeriods - FCompared) * FPeriod);
    const Extended allowed = FTolerance * FWindows.back().Amplitude;
    FHeld = left <= allowed && Steady(done, FPeriods, FTolerance) ? FHeld + 1 : 0;
    return FHeld >= FHold;
  }

 private:
  // With dry friction alone: the last periods agree, and agree with the same
  // number of periods halfway through the run.
  bool DrySettled(const std::vector<TPeriodFigures>& done) const {
    if (!Steady(done, FPeriods, FTolerance)) return false;
    const TPeriodFigures last = LastPeriods(done, FPeriods, {});
    const Extended amplitude = last.Amplitude();
    const TFit fit = last.Fit();
    const int half = static_cast<int>(done.size()) / 2;
    if (half < FPeriods) return false;
    TPeriodFigures earlier;
    for (int i = half - FPeriods; i < half; ++i) earlier.Merge(done[static_cast<std::size_t>(i)]);
    const TFit then = earlier.Fit();
    const Extended allowed = FTolerance * amplitude;
    return Abs(earlier.Amplitude() - amplitude) <= allowed &&
           modelmath::Hypot(then.A - fit.A, then.B - fit.B) <= allowed;
  }

  TSteadyState FSteadyState;
  int FPeriods;
  int FCompared;  // periods of the windows compared
  Extended FPeriod;
  Extended FTolerance;
  Extended FRate = 0;                   // 1/s
  int FLag = 1;                         // periods between the windows compared, at most
  int FHold = 1;                        // periods the test must pass in a row
  int FHeld = 0;                        // periods it has passed in a row
  std::deque<TWindowFigures> FWindows;  // one a period, the last FLag + 1
};

}  // namespace

namespace {

const char* RefusalText(TSweepRefusal refusal) {
  switch (refusal) {
    case TSweepRefusal::NoDrive:
      return "no driving force (F = 0)";
    case TSweepRefusal::NoMass:
      return "the mass must be positive and finite";
    case TSweepRefusal::RangeNotPositive:
      return "drive frequencies must be positive and finite";
    case TSweepRefusal::TooFewStepsPerPeriod:
      return "a drive frequency has too few steps per period";
    case TSweepRefusal::None:
      break;
  }
  return "";
}

void Refuse(TSweepRefusal refusal) {
  if (refusal != TSweepRefusal::None) throw std::invalid_argument(RefusalText(refusal));
}

}  // namespace

TResonanceSweep::TResonanceSweep(const TOscillatorParameters& parameters,
                                 std::vector<double> frequencies, const TSweepOptions& options)
    : FParameters(parameters),
      FFrequencies(std::move(frequencies)),
      FOptions(options),
      FPointDone(FFrequencies.size()) {
  Refuse(CheckSweepParameters(FParameters));
  for (const double w : FFrequencies) Refuse(CheckSweepFrequency(w));
  FResults.resize(FFrequencies.size());
  for (std::size_t i = 0; i < FFrequencies.size(); ++i) FResults[i].W = FFrequencies[i];
}

TResonanceSweep::~TResonanceSweep() {
  Cancel();
  Wait();
}

double TResonanceSweep::FrequencyAt(double from, double to, int points, int index) {
  if (points == 1) return from;
  const Extended a = from;
  const Extended span = static_cast<Extended>(to) - a;
  return static_cast<double>(a + span * index / (points - 1));
}

std::vector<double> TResonanceSweep::Frequencies(double from, double to, int points) {
  if (points < 1) throw std::invalid_argument("a sweep needs at least one point");
  std::vector<double> list;
  list.reserve(static_cast<std::size_t>(points));
  for (int i = 0; i < points; ++i) list.push_back(FrequencyAt(from, to, points, i));
  return list;
}

TResonancePoint TResonanceSweep::Measure(const TOscillatorParameters& parameters, double w,
                                         const TSweepOptions& options,
                                         const std::atomic<bool>* cancel) {
  Refuse(CheckSweepFrequency(w));
  TResonancePoint point;
  point.W = w;
  TOscillatorParameters driven = parameters;
  driven.FForceFrequency = w;
  const bool viscous = parameters.FViscousCoeff > 0;
  if (options.WarmStart && viscous && parameters.FMass > 0 && IsFinite(parameters.FMass) &&
      IsFinite(parameters.FSpringCoeff) && IsFinite(parameters.FViscousCoeff)) {
    // x = A*cos(w*t - phi) at t = 0.
    const Extended amplitude = TextbookAmplitude(parameters, w);
    const Extended lag = TextbookPhase(parameters, w);
    driven.FX0 = amplitude * modelmath::Cos(lag);
    driven.FV0 = amplitude * static_cast<Extended>(w) * modelmath::Sin(lag);
  }
  TOscillatorModel model = StartedModel(driven);
  const Extended omega = model.FForceFrequency;
  const Extended period = 2 * Pi / omega;
  // The periods start where the textbook motion crosses 0 (the first time
  // after t = 0), a quarter period from its largest and smallest x, so that
  // a period's extremes lie inside it rather than at its ends.
  const Extended textbookLag = TextbookPhase(parameters, w);
  const Extended offset = IsFinite(textbookLag) ? Fmod(textbookLag + Pi / 2, Pi) / omega : 0;
  const Extended perStep = omega * model.FTimeStep;
  // Steps between two samples of x.
  const auto sampleSteps = static_cast<std::int32_t>(
      std::clamp<Extended>(Floor(SamplePhase / perStep), 1, static_cast<Extended>(MaxSampleSteps)));
  const int settle = std::max(1, options.SettlePeriods);
  TSettleRule rule(parameters, model.FTimeStep, period, settle, options.Tolerance);
  const bool dryOnly = rule.SteadyState() == TSteadyState::DryFrictionAlone;

  std::vector<TPeriodFigures> done;  // the closed periods, oldest first
  TPeriodFigures current;
  Extended currentIndex = 0;  // floor((t - offset) / period) of the current period
  int samples = 0;
  Extended y0 = 0, y1 = 0;  // the two samples before the newest
  while (true) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
      point.Status = TPointStatus::Cancelled;
      point.Time = model.FTime;
      return point;
    }
    const TTickResult tick = model.Run(sampleSteps, nullptr);
    if (tick.Failed()) {
      point.Status = TPointStatus::Fault;
      point.Fault = tick.Fault;
      point.Time = model.FTime;
      return point;
    }
    const Extended t = model.FTime;
    const Extended x = model.FX;
    if (samples >= 2) RefineExtreme(current, y0, y1, x);
    const Extended index = Floor((t - offset) / period);
    if (index != currentIndex && samples > 0) {
      // The stretch before the first period starts is not a whole period.
      const bool whole = currentIndex >= 0;
      if (whole) done.push_back(current);
      current = TPeriodFigures();
      if (whole && rule.Settled(done)) {
        point.Status = TPointStatus::Settled;
        point.Time = t;
        TakeFigures(point, done, settle, current);
        // The lag of a steady motion that the drive keeps going; rounding
        // can leave it a hair outside.
        point.Phase = std::clamp(point.Phase, Extended{0}, Pi);
        return point;
      }
      // Only the dry-friction rule looks further back than the last periods.
      if (!dryOnly && done.size() > static_cast<std::size_t>(4 * settle))
        done.erase(done.begin(), done.end() - settle);
    }
    currentIndex = index;
    current.Add(t, x, omega);
    y0 = y1;
    y1 = x;
    ++samples;
    if (t >= options.TimeLimit) {
      point.Status = rule.SteadyState() == TSteadyState::Reached ||
                             rule.SteadyState() == TSteadyState::DryFrictionAlone
                         ? TPointStatus::TimeLimit
                         : TPointStatus::Unsettled;
      point.Time = t;
      TakeFigures(point, done, settle, current);
      return point;
    }
  }
}

TSteadyState TResonanceSweep::SteadyStateOf(const TOscillatorParameters& parameters) {
  static const Extended dt = SweepTimeStep();
  return SteadyStateAt(parameters, dt);
}

unsigned TResonanceSweep::ThreadCount(unsigned requested) const {
  // Where no thread can start, the calling thread does the work.
  if (!TWorkerThread::CanStart) return 1;
  unsigned count = requested != 0 ? requested : TWorkerThread::HardwareThreads();
  count = std::min<unsigned>(count, static_cast<unsigned>(FFrequencies.size()));
  return std::max(1u, count);
}

void TResonanceSweep::Start(unsigned threads) {
  if (!FWorkers.empty() || Finished()) throw std::logic_error("a sweep runs only once");
  const unsigned count = ThreadCount(threads);
  FRunning.store(static_cast<int>(count), std::memory_order_relaxed);
  if (!TWorkerThread::CanStart) {
    Work();
    return;
  }
  FWorkers.reserve(count);
  for (unsigned i = 0; i < count; ++i) FWorkers.emplace_back([this] { Work(); });
}

void TResonanceSweep::Wait() {
  for (TWorkerThread& worker : FWorkers) worker.Join();
}

std::vector<TResonancePoint> TResonanceSweep::Run(unsigned threads) {
  if (ThreadCount(threads) == 1 && FWorkers.empty() && !Finished()) {
    // One worker: the calling thread does the work itself.
    FRunning.store(1, std::memory_order_relaxed);
    Work();
  } else {
    Start(threads);
    Wait();
  }
  return FResults;
}

void TResonanceSweep::Work() {
  // A thread that Windows started rounds to a double's 53 bits.
  EnsureFullX87Precision();
  const int total = PointCount();
  while (true) {
    const int i = FNext.fetch_add(1, std::memory_order_relaxed);
    if (i >= total) break;
    auto& result = FResults[static_cast<std::size_t>(i)];
    if (!FCancel.load(std::memory_order_relaxed))
      result = Measure(FParameters, FFrequencies[static_cast<std::size_t>(i)], FOptions, &FCancel);
    FPointDone[static_cast<std::size_t>(i)].store(true, std::memory_order_release);
    FDone.fetch_add(1, std::memory_order_release);
  }
  if (FRunning.fetch_sub(1, std::memory_order_acq_rel) == 1)
    FFinished.store(true, std::memory_order_release);
}

bool TResonanceSweep::PointDone(int index) const noexcept {
  if (index < 0 || index >= PointCount()) return false;
  return FPointDone[static_cast<std::size_t>(index)].load(std::memory_order_acquire);
}
