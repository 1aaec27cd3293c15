#include "TOscillatorModel.h"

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
// `health` turns from 0 to NaN, for good, at a step whose peak product is not
// finite. Inlined into the tick's loop, so that the state stays in registers.
[[gnu::always_inline]] inline bool PlainStep(const TOscillatorModel& m, Extended& t, Extended& x,
                                             Extended& v, Extended& xPrev1, Extended& xPrev2,
                                             Extended& dx, Extended& dv, Extended& health) {
  const Extended fi = InternalForceOf<false>(m, x, v);
  const Extended fd =
      DrivingForceOf<false>(m, m.FForceAmplitude, m.FForceFrequency, t, m.FForcePhase);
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

// Checked steps `from` to `to` of the tick from the model's state, with their
// peaks reported; the first fault raises. Kept out of the tick's loop.
[[gnu::noinline]] void CheckedSteps(TOscillatorModel& m, int from, int to, TPeakListener* listener,
                                    TTickResult& result) {
  for (int step = from; step <= to; ++step) {
    const bool peak = CheckedStep(m);
    result.StepsDone = step;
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
}

bool TOscillatorModel::Step() {
  Extended t = FTime, x = FX, v = FV, xPrev1 = FXPrev1, xPrev2 = FXPrev2, dx = FDX, dv = FDV;
  Extended health = 0;
  const bool peak = PlainStep(*this, t, x, v, xPrev1, xPrev2, dx, dv, health);
  if (!Healthy(*this, health, t, x, v)) [[unlikely]] {
    return CheckedStep(*this);
  }
  StoreState(*this, t, x, v, xPrev1, xPrev2, dx, dv);
  return peak;
}

// The fields are brought up to date before a listener hears of a peak and at
// the end of the tick; in between the state stays in locals.
TTickResult TOscillatorModel::Tick(TPeakListener* listener) {
  TTickResult result;
  try {
    const int steps = FStepsPerTick;
    int stored = 0;  // the steps whose results the fields hold
    Extended t = FTime, x = FX, v = FV, xPrev1 = FXPrev1, xPrev2 = FXPrev2, dx = FDX, dv = FDV;
    Extended health = 0;
    for (int step = 1; step <= steps; ++step) {
      const bool peak = PlainStep(*this, t, x, v, xPrev1, xPrev2, dx, dv, health);
      if (peak && listener != nullptr) [[unlikely]] {
        if (Healthy(*this, health, t, x, v)) {
          StoreState(*this, t, x, v, xPrev1, xPrev2, dx, dv);
          result.StepsDone = step;
          listener->PeakFound(step, FXPrev1, FX);
        } else {
          CheckedSteps(*this, stored + 1, step, listener, result);
          health = 0;
        }
        stored = step;
        t = FTime;
        x = FX;
        v = FV;
        xPrev1 = FXPrev1;
        xPrev2 = FXPrev2;
        dx = FDX;
        dv = FDV;
      }
    }
    if (!Healthy(*this, health, t, x, v)) [[unlikely]] {
      CheckedSteps(*this, stored + 1, steps, listener, result);
    } else if (steps > 0) {
      StoreState(*this, t, x, v, xPrev1, xPrev2, dx, dv);
      result.StepsDone = steps;
    }
  } catch (const TArithmeticError& error) {
    result.Fault = error.Fault();
  }
  return result;
}
