#include "TOscillatorModel.h"

#include <algorithm>
#include <cmath>

#include "CheckedArithmetic.h"

// A step can be computed in two ways that give the same bits whenever no
// operation faults: with every operation checked, raising TArithmeticError at
// the operation that faults, or in plain arithmetic, which takes about half
// the time. A tick runs its steps in plain arithmetic and afterwards makes sure
// that nothing faulted; if something did, it takes the steps again, checked,
// from the last state it had stored, and the checked step raises the fault at
// its operation after the same stores as always.
//
// Why a fault cannot go unseen: a result that is not finite stays not finite
// through every later operation of the step, except as a divisor, and the
// only divisors are m and m*2. So with those finite, a fault in a step leaves
// the new t, x or v, or the peak product, not finite. An infinite or NaN t, x
// or v stays so in every later step (the peak test never scales such an x),
// so they are looked at only where the tick stores its state; the peak
// product is looked at in every step.

namespace {

// The operations of the force law, checked or plain.
template <bool Checked>
Extended Add(Extended a, Extended b) {
  if constexpr (Checked) return checked::Add(a, b);
  return a + b;
}

template <bool Checked>
Extended Sub(Extended a, Extended b) {
  if constexpr (Checked) return checked::Sub(a, b);
  return a - b;
}

template <bool Checked>
Extended Mul(Extended a, Extended b) {
  if constexpr (Checked) return checked::Mul(a, b);
  return a * b;
}

template <bool Checked>
Extended Div(Extended a, Extended b) {
  if constexpr (Checked) return checked::Div(a, b);
  return a / b;
}

template <bool Checked>
Extended Cos(Extended a) {
  if constexpr (Checked) return checked::Cos(a);
  return std::cos(a);
}

template <bool Checked>
Extended InternalForceOf(const TOscillatorModel& m, Extended x, Extended v) {
  Extended c = Sub<Checked>(Mul<Checked>(-x, m.FSpringCoeff), Mul<Checked>(v, m.FViscousCoeff));
  if (v > 0) c = Sub<Checked>(c, Mul<Checked>(Mul<Checked>(m.FFrictionCoeff, m.FMass), m.FGravity));
  if (v < 0) c = Add<Checked>(c, Mul<Checked>(Mul<Checked>(m.FFrictionCoeff, m.FMass), m.FGravity));
  return c;
}

template <bool Checked>
Extended DrivingForceOf(const TOscillatorModel& m, Extended F, Extended w, Extended t,
                        Extended phase) {
  const Extended s = Add<Checked>(Mul<Checked>(Add<Checked>(t, m.FTimeStep), w), phase);
  return Mul<Checked>(Cos<Checked>(s), F);
}

template <bool Checked>
Extended PositionStepOf(const TOscillatorModel& m, Extended v, Extended dt, Extended force) {
  const Extended a = Mul<Checked>(m.FMass, 2.0L);
  const Extended b = Div<Checked>(force, a);
  const Extended c = Mul<Checked>(b, dt);
  const Extended d = Add<Checked>(c, v);
  return Mul<Checked>(d, dt);
}

template <bool Checked>
Extended VelocityStepOf(const TOscillatorModel& m, Extended dt, Extended force) {
  return Mul<Checked>(Div<Checked>(force, m.FMass), dt);
}

// The step as documented, every operation checked, on the model's fields.
bool CheckedStep(TOscillatorModel& m) {
  m.FXPrev2 = m.FXPrev1;
  m.FXPrev1 = m.FX;
  const Extended fi = InternalForceOf<true>(m, m.FX, m.FV);
  const Extended fd =
      DrivingForceOf<true>(m, m.FForceAmplitude, m.FForceFrequency, m.FTime, m.FForcePhase);
  const Extended total = checked::Add(fd, fi);
  m.FDX = PositionStepOf<true>(m, m.FV, m.FTimeStep, total);
  m.FDV = VelocityStepOf<true>(m, m.FTimeStep, total);
  m.FTime = checked::Add(m.FTime, m.FTimeStep);
  m.FX = checked::Add(m.FX, m.FDX);
  m.FV = checked::Add(m.FV, m.FDV);

  const Extended p = checked::Mul(checked::Mul(m.FX, m.FXPrev1), m.FXPrev2);
  if (p > 0 && !(m.FX > m.FXPrev1) && !(m.FXPrev2 > m.FXPrev1)) {
    m.FXPrev1 = checked::Mul(TOscillatorModel::PeakFactor, m.FXPrev1);
    m.FX = checked::Mul(TOscillatorModel::PeakFactor, m.FX);
    return true;
  }
  return false;
}

// One step in plain arithmetic on the state in t, x, v, xPrev1, xPrev2, dx and
// dv; the model is only read. Returns whether it found (and scaled) a peak.
// `drive` takes the step's driving force, the force at the new t.
// `health` turns from 0 to NaN, for good, at a step whose peak product is not
// finite. Inlined into the tick's loop, so that the state stays in registers.
[[gnu::always_inline]] inline bool PlainStep(const TOscillatorModel& m, Extended& t, Extended& x,
                                             Extended& v, Extended& xPrev1, Extended& xPrev2,
                                             Extended& dx, Extended& dv, Extended& health,
                                             Extended& drive) {
  const Extended fi = InternalForceOf<false>(m, x, v);
  const Extended fd =
      DrivingForceOf<false>(m, m.FForceAmplitude, m.FForceFrequency, t, m.FForcePhase);
  drive = fd;
  const Extended total = fd + fi;
  dx = PositionStepOf<false>(m, v, m.FTimeStep, total);
  dv = VelocityStepOf<false>(m, m.FTimeStep, total);
  t = t + m.FTimeStep;
  xPrev2 = xPrev1;
  xPrev1 = x;
  x = x + dx;
  v = v + dv;

  const Extended p = (x * xPrev1) * xPrev2;
  // p - p is 0 for a finite p and NaN otherwise.
  if (!(p - p == 0)) [[unlikely]] {
    health = p - p;
  }
  if (p > 0 && !(x > xPrev1) && !(xPrev2 > xPrev1)) {
    xPrev1 = TOscillatorModel::PeakFactor * xPrev1;
    x = TOscillatorModel::PeakFactor * x;
    return true;
  }
  return false;
}

// True when the plain steps are sure to be the checked ones: the parameters
// and the divisors m and m*2 are finite.
bool PlainStepsExact(const TOscillatorModel& m) {
  const Extended parameters[] = {
      m.FSpringCoeff, m.FViscousCoeff, m.FFrictionCoeff,  m.FMass,           m.FMass * 2.0L,
      m.FGravity,     m.FTimeStep,     m.FForceAmplitude, m.FForceFrequency, m.FForcePhase};
  for (const Extended value : parameters) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

// True when no plain step since the model's state faulted: the peak products
// were finite (`health` is 0), t, x and v are finite, and the parameters
// allow no fault to vanish.
bool Healthy(const TOscillatorModel& m, Extended health, Extended t, Extended x, Extended v) {
  return std::isfinite(health) && std::isfinite(t) && std::isfinite(x) && std::isfinite(v) &&
         PlainStepsExact(m);
}

// Stores the state that the plain steps changed.
void StoreState(TOscillatorModel& m, Extended t, Extended x, Extended v, Extended xPrev1,
                Extended xPrev2, Extended dx, Extended dv) {
  m.FTime = t;
  m.FX = x;
  m.FV = v;
  m.FXPrev1 = xPrev1;
  m.FXPrev2 = xPrev2;
  m.FDX = dx;
  m.FDV = dv;
}

// The recorded sample of the state t, x, v with the driving force `drive` at
// t, from the model's parameters.
TMotionSample SampleOf(const TOscillatorModel& m, Extended t, Extended x, Extended v,
                       Extended drive) {
  TMotionSample s;
  s.T = static_cast<double>(t);
  s.X = static_cast<double>(x);
  s.V = static_cast<double>(v);
  s.SpringForce = static_cast<double>((-x) * m.FSpringCoeff);
  s.InternalForce = static_cast<double>(InternalForceOf<false>(m, x, v));
  s.DrivingForce = static_cast<double>(drive);
  s.KineticEnergy = static_cast<double>(((m.FMass * v) * v) / 2.0L);
  s.PotentialEnergy = static_cast<double>(((m.FSpringCoeff * x) * x) / 2.0L);
  return s;
}

// The driving force at t: cos(t*w + phase)*F, which is to the bit the force
// of the step that ended at t, since that step's t + dt is this t.
Extended DrivingForceAt(const TOscillatorModel& m, Extended t) {
  return std::cos(t * m.FForceFrequency + m.FForcePhase) * m.FForceAmplitude;
}

// The samples that a tick's plain steps take, kept in extended reals until the
// tick hands them to the record: the loop only stores the state, and the
// rest of each sample is worked out outside it.
class TPendingSamples {
 public:
  struct TState {
    Extended T, X, V, Drive;
  };

  bool Full() const { return FCount == std::size(FStates); }
  void Push(Extended t, Extended x, Extended v, Extended drive) {
    FStates[FCount++] = {t, x, v, drive};
  }
  void Discard() { FCount = 0; }
  void MoveTo(const TOscillatorModel& m, TMotionRecord& record) {
    for (std::size_t i = 0; i < FCount; ++i) {
      const TState& s = FStates[i];
      record.Add(SampleOf(m, s.T, s.X, s.V, s.Drive));
    }
    FCount = 0;
  }

 private:
  TState FStates[128];
  std::size_t FCount = 0;
};

// Records a step that the fields already hold: its peak, and its sample when
// it completes a sampling period.
void RecordStep(TOscillatorModel& m, bool peak) {
  TMotionRecord& record = *m.FRecord;
  const std::int64_t step = record.Steps() + 1;
  record.SetSteps(step);
  if (peak) record.AddPeak({step, static_cast<double>(m.FTime), static_cast<double>(m.FXPrev1)});
  if (step % TMotionRecord::StepsPerSample == 0)
    record.Add(SampleOf(m, m.FTime, m.FX, m.FV, DrivingForceAt(m, m.FTime)));
}

// Checked steps `from` to `to` of the tick from the model's state, with their
// peaks reported; the first fault raises. Kept out of the tick's loop.
[[gnu::noinline]] void CheckedSteps(TOscillatorModel& m, int from, int to, TPeakListener* listener,
                                    TTickResult& result) {
  for (int step = from; step <= to; ++step) {
    const bool peak = CheckedStep(m);
    result.StepsDone = step;
    if (m.FRecord != nullptr) RecordStep(m, peak);
    if (peak && listener != nullptr) listener->PeakFound(step, m.FXPrev1, m.FX);
  }
}

}  // namespace

void TOscillatorModel::SetConstants() {
  FGravity = 9.81L;
  FRestLength = 7.0L;
}

void TOscillatorModel::SetStepSettings(std::uint32_t intervalMs) {
  const Extended interval = static_cast<Extended>(intervalMs);
  FTimeStep = 0.1L;
  const Extended count = std::nearbyint(checked::Div(interval, FTimeStep));
  FStepsPerTick = static_cast<std::int32_t>(count);
  FTimeStep = checked::Div(interval, checked::Mul(static_cast<Extended>(FStepsPerTick), 1000.0L));
}

Extended TOscillatorModel::InternalForce(Extended x, Extended v) const {
  return InternalForceOf<true>(*this, x, v);
}

Extended TOscillatorModel::DrivingForce(Extended F, Extended w, Extended t, Extended phase) const {
  return DrivingForceOf<true>(*this, F, w, t, phase);
}

Extended TOscillatorModel::PositionStep(Extended v, Extended dt, Extended force) const {
  return PositionStepOf<true>(*this, v, dt, force);
}

Extended TOscillatorModel::VelocityStep(Extended dt, Extended force) const {
  return VelocityStepOf<true>(*this, dt, force);
}

void TOscillatorModel::ResetState() {
  FX = FX0;
  FV = FV0;
  FForcePhase = 0;
  FTime = 0;
  if (FRecord != nullptr) {
    FRecord->Clear();
    FRecord->Add(SampleOf(*this, FTime, FX, FV, DrivingForceAt(*this, FTime)));
  }
}

bool TOscillatorModel::Step() {
  Extended t = FTime, x = FX, v = FV, xPrev1 = FXPrev1, xPrev2 = FXPrev2, dx = FDX, dv = FDV;
  Extended health = 0, drive = 0;
  const bool peak = PlainStep(*this, t, x, v, xPrev1, xPrev2, dx, dv, health, drive);
  if (!Healthy(*this, health, t, x, v)) [[unlikely]] {
    const bool checkedPeak = CheckedStep(*this);
    if (FRecord != nullptr) RecordStep(*this, checkedPeak);
    return checkedPeak;
  }
  StoreState(*this, t, x, v, xPrev1, xPrev2, dx, dv);
  if (FRecord != nullptr) RecordStep(*this, peak);
  return peak;
}

namespace {

// The fields are brought up to date before a listener hears of a peak and at
// the end of the tick; in between the state stays in locals. With a record
// (`Recording`), the record takes the plain steps' samples and peaks as they
// come; should the tick have to take steps again, checked, it first goes
// back to what it had recorded up to the state it starts them from. Without
// one, the loop is the plain loop alone.
template <bool Recording>
TTickResult TickOf(TOscillatorModel& m, TPeakListener* listener) {
  TTickResult result;
  TMotionRecord* const record = m.FRecord;
  TMotionRecord::TMark recorded;
  TPendingSamples pending;
  // Step s of the tick is step `base + s` of the run; the next step of the
  // tick that completes a sampling period.
  std::int64_t base = 0;
  const int period = TMotionRecord::StepsPerSample;
  int nextSample = 0;
  if constexpr (Recording) {
    recorded = record->Mark();
    base = recorded.Steps;
    nextSample = period - static_cast<int>(base % period);
  }
  const auto retake = [&](int from, int to) {
    if constexpr (Recording) {
      pending.Discard();
      record->RollBack(recorded);
    }
    CheckedSteps(m, from, to, listener, result);
  };
  try {
    const int steps = m.FStepsPerTick;
    int stored = 0;  // the steps whose results the fields hold
    Extended t = m.FTime, x = m.FX, v = m.FV, xPrev1 = m.FXPrev1, xPrev2 = m.FXPrev2, dx = m.FDX,
             dv = m.FDV;
    Extended health = 0, drive = 0;
    // With a record, the steps go in runs that end where a sample is due.
    for (int step = 1; step <= steps;) {
      const int runEnd = Recording ? std::min(nextSample, steps) : steps;
      for (; step <= runEnd; ++step) {
        const bool peak = PlainStep(m, t, x, v, xPrev1, xPrev2, dx, dv, health, drive);
        if (peak && (Recording || listener != nullptr)) [[unlikely]] {
          if constexpr (Recording)
            record->AddPeak({base + step, static_cast<double>(t), static_cast<double>(xPrev1)});
          if (listener == nullptr) continue;
          if (Healthy(m, health, t, x, v)) {
            StoreState(m, t, x, v, xPrev1, xPrev2, dx, dv);
            result.StepsDone = step;
            if constexpr (Recording) {
              pending.MoveTo(m, *record);
              record->SetSteps(base + step);
              recorded = record->Mark();
            }
            listener->PeakFound(step, m.FXPrev1, m.FX);
          } else {
            retake(stored + 1, step);
            health = 0;
            if constexpr (Recording) {
              recorded = record->Mark();
              // The checked steps took the samples up to here.
              if (step == nextSample) nextSample += period;
            }
          }
          stored = step;
          t = m.FTime;
          x = m.FX;
          v = m.FV;
          xPrev1 = m.FXPrev1;
          xPrev2 = m.FXPrev2;
          dx = m.FDX;
          dv = m.FDV;
        }
      }
      if constexpr (Recording) {
        if (step - 1 == nextSample) {
          if (pending.Full()) pending.MoveTo(m, *record);
          pending.Push(t, x, v, drive);
          nextSample += period;
        }
      }
    }
    if (!Healthy(m, health, t, x, v)) [[unlikely]] {
      retake(stored + 1, steps);
    } else if (steps > 0) {
      StoreState(m, t, x, v, xPrev1, xPrev2, dx, dv);
      result.StepsDone = steps;
      if constexpr (Recording) {
        pending.MoveTo(m, *record);
        record->SetSteps(base + steps);
      }
    }
  } catch (const TArithmeticError& error) {
    result.Fault = error.Fault();
  }
  return result;
}

}  // namespace

TTickResult TOscillatorModel::Tick(TPeakListener* listener) {
  return FRecord != nullptr ? TickOf<true>(*this, listener) : TickOf<false>(*this, listener);
}
