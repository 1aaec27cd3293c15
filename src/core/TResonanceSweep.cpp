// SPDX-License-Identifier: GPL-3.0-or-later
#include "TResonanceSweep.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "ModelSetup.h"

// How one frequency is measured. The model runs in short ticks and x is
// sampled after each; the samples are fine enough (w times the sampling
// interval at most 0.1 rad) that a parabola through the three samples around
// a maximum or minimum gives it to a few millionths. The samples are grouped
// by whole drive periods [n*T, (n+1)*T): per period the largest and smallest
// x, and the sums of a least-squares fit x = c + a*cos(w*t) + b*sin(w*t).
// The motion is steady when the amplitudes of the last few periods agree; the
// amplitude is then half the peak-to-peak over those periods, and the phase
// lag is atan2(b, a) from their joint fit, which holds however the samples
// fall against the period's ends and whatever the offset c (dry friction can
// leave the block off the rest position).

namespace {

constexpr Extended Pi = std::numbers::pi_v<Extended>;

// Largest drive phase between two samples, rad.
constexpr Extended SamplePhase = 0.1L;
// Longest sampling interval, steps.
constexpr int MaxSampleSteps = 250;

// The figures of one drive period (or of several, summed).
struct TPeriodFigures {
  Extended Max = -INFINITY;
  Extended Min = INFINITY;
  // Sums over the samples of 1, c, s, c*c, s*s, c*s, x, x*c, x*s with
  // c = cos(w*t) and s = sin(w*t).
  Extended N = 0, C = 0, S = 0, CC = 0, SS = 0, CS = 0, X = 0, XC = 0, XS = 0;

  void Add(Extended t, Extended x, Extended w) {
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

  void Merge(const TPeriodFigures& o) {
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

  // The lag of the fitted sinusoid behind cos(w*t), in (-pi/2, 3pi/2]; 0
  // when the fit is undetermined (too few samples, or no motion).
  Extended Phase() const {
    // Cramer's rule on the normal equations of (c, a, b).
    const auto det3 = [](Extended a11, Extended a12, Extended a13, Extended a21, Extended a22,
                         Extended a23, Extended a31, Extended a32, Extended a33) {
      return a11 * (a22 * a33 - a23 * a32) - a12 * (a21 * a33 - a23 * a31) +
             a13 * (a21 * a32 - a22 * a31);
    };
    const Extended d = det3(N, C, S, C, CC, CS, S, CS, SS);
    if (!(std::fabs(d) > 0)) return 0;
    const Extended a = det3(N, X, S, C, XC, CS, S, XS, SS) / d;
    const Extended b = det3(N, C, X, C, CC, XC, S, CS, XS) / d;
    if (a == 0 && b == 0) return 0;
    Extended phase = std::atan2(b, a);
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

// Fills the point's figures from the last `count` whole periods of `done`
// (or from `partial` when there is none).
void TakeFigures(TResonancePoint& point, const std::vector<TPeriodFigures>& done, int count,
                 const TPeriodFigures& partial) {
  TPeriodFigures joint;
  const int n = static_cast<int>(done.size());
  count = std::min(count, n);
  for (int i = n - count; i < n; ++i) joint.Merge(done[static_cast<std::size_t>(i)]);
  if (count == 0) joint = partial;
  point.Periods = count;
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

}  // namespace

TResonanceSweep::TResonanceSweep(const TOscillatorParameters& parameters,
                                 std::vector<double> frequencies, const TSweepOptions& options)
    : FParameters(parameters), FFrequencies(std::move(frequencies)), FOptions(options) {
  for (const double w : FFrequencies) {
    if (!(w > 0) || !std::isfinite(w))
      throw std::invalid_argument("drive frequencies must be positive and finite");
  }
  FResults.resize(FFrequencies.size());
  for (std::size_t i = 0; i < FFrequencies.size(); ++i) FResults[i].W = FFrequencies[i];
}

TResonanceSweep::~TResonanceSweep() {
  Cancel();
  Wait();
}

std::vector<double> TResonanceSweep::Frequencies(double from, double to, int points) {
  if (points < 1) throw std::invalid_argument("a sweep needs at least one point");
  std::vector<double> list;
  list.reserve(static_cast<std::size_t>(points));
  const Extended a = from;
  const Extended span = static_cast<Extended>(to) - a;
  for (int i = 0; i < points; ++i) {
    list.push_back(points == 1 ? from : static_cast<double>(a + span * i / (points - 1)));
  }
  return list;
}

TResonancePoint TResonanceSweep::Measure(const TOscillatorParameters& parameters, double w,
                                         const TSweepOptions& options,
                                         const std::atomic<bool>* cancel) {
  TResonancePoint point;
  point.W = w;
  TOscillatorParameters driven = parameters;
  driven.FForceFrequency = w;
  TOscillatorModel model = StartedModel(driven);
  const Extended omega = model.FForceFrequency;
  const Extended period = 2 * Pi / omega;
  const Extended perStep = omega * model.FTimeStep;
  // Steps between two samples of x.
  const auto sampleSteps = static_cast<std::int32_t>(std::clamp<Extended>(
      std::floor(SamplePhase / perStep), 1, static_cast<Extended>(MaxSampleSteps)));
  const int settle = std::max(1, options.SettlePeriods);

  std::vector<TPeriodFigures> done;  // the closed periods, oldest first
  TPeriodFigures current;
  long long currentIndex = 0;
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
    const auto index = static_cast<long long>(std::floor(t / period));
    if (index != currentIndex && samples > 0) {
      done.push_back(current);
      current = TPeriodFigures();
      if (Steady(done, settle, options.Tolerance)) {
        point.Status = TPointStatus::Settled;
        point.Time = t;
        TakeFigures(point, done, settle, current);
        return point;
      }
    }
    currentIndex = index;
    current.Add(t, x, omega);
    y0 = y1;
    y1 = x;
    ++samples;
    if (t >= options.TimeLimit) {
      point.Status = TPointStatus::TimeLimit;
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
    FDone.fetch_add(1, std::memory_order_relaxed);
  }
  if (FRunning.fetch_sub(1, std::memory_order_acq_rel) == 1)
    FFinished.store(true, std::memory_order_release);
}

bool TResonanceSweep::PointDone(int) const noexcept { return Finished(); }
