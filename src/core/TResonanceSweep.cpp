// SPDX-License-Identifier: GPL-3.0-or-later
#include "TResonanceSweep.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "ModelSetup.h"
#include "SweepRefusal.h"
#include "TextbookResponse.h"

// How one frequency is measured. The model runs in short ticks and x is
// sampled after each; the samples are fine enough (w times the sampling
// interval at most 0.1 rad) that a parabola through the three samples around
// a maximum or minimum gives it to a few millionths. The samples are grouped
// by whole drive periods [n*T, (n+1)*T): per period the largest and smallest
// x, and the sums of a least-squares fit x = c + a*cos(w*t) + b*sin(w*t).
// The amplitude is half the peak-to-peak over the last few periods, and the
// phase lag is atan2(b, a) from their joint fit, which holds however the
// samples fall against the period's ends and whatever the offset c (dry
// friction can leave the block off the rest position). When the motion
// counts as steady, and where it starts, is told in the header (Measure).

namespace {

constexpr Extended Pi = std::numbers::pi_v<Extended>;

// Largest drive phase between two samples, rad.
constexpr Extended SamplePhase = 0.1L;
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
    const Extended c = std::cos(w * t);
    const Extended s = std::sin(w * t);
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
    if (!(std::fabs(d) > 0)) return {};
    return {det3(X, C, S, XC, CC, CS, XS, CS, SS) / d, det3(N, X, S, C, XC, CS, S, XS, SS) / d,
            det3(N, C, X, C, CC, XC, S, CS, XS) / d};
  }

  // The lag of the fitted sinusoid behind cos(w*t), in (-pi/2, 3pi/2]; 0
  // when the fit is undetermined (too few samples, or no motion).
  Extended Phase() const {
    const TFit fit = Fit();
    if (fit.A == 0 && fit.B == 0) return 0;
    Extended phase = std::atan2(fit.B, fit.A);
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
  if (std::fabs(slope) > std::fabs(curvature)) return;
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

// A bound on how far the free motion of the linear viscous oscillator, set
// off dx (m) and dv (m/s) from the steady state at t = 0, can still move x
// at times t (s) and later; a constant offset, which leaves the amplitude and
// the phase alone, is not counted. Infinite when the free motion does not die
// away (f <= 0, or k < 0).
//
// With gamma = f/2m and w0^2 = k/m the free motion is
//   exp(-gamma*t) * (dx*cos(wd*t) + q*sin(wd*t)/wd),   q = dv + gamma*dx,
// with wd = sqrt(w0^2 - gamma^2) (cosh and sinh with sqrt(gamma^2 - w0^2)
// when overdamped, dx + q*t at the critical damping). Its size is at most
// exp(-r*t) * (|dx| + |q|*min(t, reach)), r = gamma (underdamped) or
// gamma - sqrt(gamma^2 - w0^2) (overdamped, the slower mode), reach = 1/wd
// or 1/(2*sqrt(gamma^2 - w0^2)); from t on, t*exp(-r*t) is at most
// max(t, 1/r)*exp(-r*t).
Extended FreeMotionBound(const TOscillatorParameters& p, Extended dx, Extended dv, Extended t) {
  const Extended m = p.FMass;
  const Extended k = p.FSpringCoeff;
  const Extended f = p.FViscousCoeff;
  if (!(f > 0) || !(m > 0) || !(k >= 0) || !std::isfinite(f) || !std::isfinite(k)) return INFINITY;
  const Extended gamma = f / (2 * m);
  // Without a spring the free motion is dx + dv*(1 - exp(-2*gamma*t))/(2*gamma):
  // only the last term moves.
  if (k == 0) return std::fabs(dv) / (2 * gamma) * std::exp(-2 * gamma * t);
  const Extended w0Squared = k / m;
  const Extended q = std::fabs(dv + gamma * dx);
  const Extended discriminant = gamma * gamma - w0Squared;
  Extended rate = gamma;
  Extended reach = INFINITY;
  if (discriminant < 0) {
    reach = 1 / std::sqrt(-discriminant);
  } else if (discriminant > 0) {
    const Extended beta = std::sqrt(discriminant);
    rate = w0Squared / (gamma + beta);  // gamma - beta, without the cancellation
    reach = 1 / (2 * beta);
  }
  if (!(rate > 0)) return INFINITY;
  return std::exp(-rate * t) * (std::fabs(dx) + q * std::min(std::max(t, 1 / rate), reach));
}

// How one frequency's run decides that it is steady (see Measure).
struct TSettleRule {
  TOscillatorParameters Parameters;
  Extended W = 0;       // drive frequency, rad/s
  Extended XStart = 0;  // the run's start, m and m/s
  Extended VStart = 0;
  int Periods = 1;
  Extended Tolerance = 0;
  bool NoSteadyState = false;  // f <= 0 and u = 0
  bool DryOnly = false;        // f <= 0 and u != 0

  bool Settled(const std::vector<TPeriodFigures>& done) const {
    if (NoSteadyState || !Steady(done, Periods, Tolerance)) return false;
    const TPeriodFigures last = LastPeriods(done, Periods, {});
    const Extended amplitude = last.Amplitude();
    const TFit fit = last.Fit();
    if (DryOnly) {
      // The same figures halfway through the run.
      const int half = static_cast<int>(done.size()) / 2;
      if (half < Periods) return false;
      TPeriodFigures earlier;
      for (int i = half - Periods; i < half; ++i) earlier.Merge(done[static_cast<std::size_t>(i)]);
      const TFit then = earlier.Fit();
      const Extended allowed = Tolerance * amplitude;
      return std::fabs(earlier.Amplitude() - amplitude) <= allowed &&
             std::hypot(then.A - fit.A, then.B - fit.B) <= allowed;
    }
    // The steady state the periods show, at t = 0.
    const Extended x = fit.C + fit.A;
    const Extended v = W * fit.B;
    return FreeMotionBound(Parameters, XStart - x, VStart - v, last.Start) <= Tolerance * amplitude;
  }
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
  if (options.WarmStart && viscous && parameters.FMass > 0 && std::isfinite(parameters.FMass) &&
      std::isfinite(parameters.FSpringCoeff) && std::isfinite(parameters.FViscousCoeff)) {
    // x = A*cos(w*t - phi) at t = 0.
    const Extended amplitude = TextbookAmplitude(parameters, w);
    const Extended lag = TextbookPhase(parameters, w);
    driven.FX0 = amplitude * std::cos(lag);
    driven.FV0 = amplitude * static_cast<Extended>(w) * std::sin(lag);
  }
  TOscillatorModel model = StartedModel(driven);
  const Extended omega = model.FForceFrequency;
  const Extended period = 2 * Pi / omega;
  const Extended perStep = omega * model.FTimeStep;
  // Steps between two samples of x.
  const auto sampleSteps = static_cast<std::int32_t>(std::clamp<Extended>(
      std::floor(SamplePhase / perStep), 1, static_cast<Extended>(MaxSampleSteps)));
  const int settle = std::max(1, options.SettlePeriods);
  TSettleRule rule;
  rule.Parameters = parameters;
  rule.W = omega;
  rule.XStart = model.FX;
  rule.VStart = model.FV;
  rule.Periods = settle;
  rule.Tolerance = options.Tolerance;
  rule.NoSteadyState = !viscous && parameters.FFrictionCoeff == 0;
  rule.DryOnly = !viscous && parameters.FFrictionCoeff != 0;

  std::vector<TPeriodFigures> done;  // the closed periods, oldest first
  TPeriodFigures current;
  Extended currentIndex = 0;  // floor(t / period) of the current period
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
    const Extended index = std::floor(t / period);
    if (index != currentIndex && samples > 0) {
      done.push_back(current);
      current = TPeriodFigures();
      if (rule.Settled(done)) {
        point.Status = TPointStatus::Settled;
        point.Time = t;
        TakeFigures(point, done, settle, current);
        // The lag of a steady motion that the drive keeps going; rounding
        // can leave it a hair outside.
        point.Phase = std::clamp(point.Phase, Extended{0}, Pi);
        return point;
      }
      // Only the dry-friction rule looks further back than the last periods.
      if (!rule.DryOnly && done.size() > static_cast<std::size_t>(4 * settle))
        done.erase(done.begin(), done.end() - settle);
    }
    currentIndex = index;
    current.Add(t, x, omega);
    y0 = y1;
    y1 = x;
    ++samples;
    if (t >= options.TimeLimit) {
      point.Status = rule.NoSteadyState ? TPointStatus::Unsettled : TPointStatus::TimeLimit;
      point.Time = t;
      TakeFigures(point, done, settle, current);
      return point;
    }
  }
}

unsigned TResonanceSweep::ThreadCount(unsigned requested) const {
  unsigned count = requested != 0 ? requested : std::thread::hardware_concurrency();
  count = std::min<unsigned>(count, static_cast<unsigned>(FFrequencies.size()));
  return std::max(1u, count);
}

void TResonanceSweep::Start(unsigned threads) {
  if (!FWorkers.empty() || Finished()) throw std::logic_error("a sweep runs only once");
  const unsigned count = ThreadCount(threads);
  FRunning.store(static_cast<int>(count), std::memory_order_relaxed);
  FWorkers.reserve(count);
  for (unsigned i = 0; i < count; ++i) FWorkers.emplace_back([this] { Work(); });
}

void TResonanceSweep::Wait() {
  for (std::jthread& worker : FWorkers) {
    if (worker.joinable()) worker.join();
  }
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
