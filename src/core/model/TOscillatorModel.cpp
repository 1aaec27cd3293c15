// SPDX-License-Identifier: GPL-3.0-or-later
#include "TOscillatorModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "CheckedArithmetic.h"
#include "ForceLaw.h"

// One step, checked or plain. Both run the same template in the same order
// and give the same bits whenever no operation faults. The checked step works
// on the model's own fields and raises TArithmeticError at the operation that
// faults, after the same stores as always. The plain step works on a tick's
// locals, which stay in registers, and takes about half the time.
//
// A tick runs its steps plain and afterwards makes sure that nothing faulted;
// if something did, it takes the steps again, checked, from the last state it
// had stored, so that the fault is raised where it occurred.
//
// Why a fault cannot go unseen: a result that is not finite stays not finite
// through every later operation of the step, except as a divisor, and the
// only divisors are m and m*2. So with those finite, a fault in a step leaves
// the new t, x or v, or the peak product, not finite. An infinite or NaN t, x
// or v stays so in every later step (the peak test never scales such an x),
// so they are looked at only where the tick stores its state; the peak
// product is looked at in every step.

namespace {

template <bool Checked>
using TArithmetic = std::conditional_t<Checked, TCheckedArithmetic, TPlainArithmetic>;

// What a step reads besides the state: the model's own fields, or the copy
// that a tick's plain steps read (TStepLaw).
template <bool Checked, class TLaw>
Extended InternalForceOf(const TLaw& m, Extended x, Extended v) {
  return InternalForcesAt<TArithmetic<Checked>>(m.FSpringCoeff, m.FViscousCoeff, m.FFrictionCoeff,
                                                m.FMass, m.FGravity, x, v)
      .Internal;
}

template <bool Checked, class TLaw>
Extended DrivingForceOf(const TLaw& m, Extended F, Extended w, Extended t, Extended phase) {
  using A = TArithmetic<Checked>;
  return DrivingForceAt<A>(F, w, A::Add(t, m.FTimeStep), phase);
}

// Outside the template: Clang 14 leaves a call of the software type's
// literal operator in a template's body unevaluated and unresolved.
constexpr Extended Two = EXTENDED_LITERAL(2.0);

template <bool Checked, class TLaw>
Extended PositionStepOf(const TLaw& m, Extended v, Extended dt, Extended force) {
  using A = TArithmetic<Checked>;
  const Extended a = A::Mul(m.FMass, Two);
  const Extended b = A::Div(force, a);
  const Extended c = A::Mul(b, dt);
  const Extended d = A::Add(c, v);
  return A::Mul(d, dt);
}

template <bool Checked, class TLaw>
Extended VelocityStepOf(const TLaw& m, Extended dt, Extended force) {
  using A = TArithmetic<Checked>;
  return A::Mul(A::Div(force, m.FMass), dt);
}

// The parameters and constants that a step reads, copied out of the model
// for a tick's plain steps, which the compiler may then keep where it likes.
struct TStepLaw {
  Extended FSpringCoeff, FViscousCoeff, FFrictionCoeff, FMass, FGravity;
  Extended FTimeStep, FForceAmplitude, FForceFrequency, FForcePhase;
};

TStepLaw StepLawOf(const TOscillatorModel& m) {
  return {m.FSpringCoeff, m.FViscousCoeff,   m.FFrictionCoeff,  m.FMass,      m.FGravity,
          m.FTimeStep,    m.FForceAmplitude, m.FForceFrequency, m.FForcePhase};
}

// The state that a step changes, as a tick's locals, and the driving force
// of the last step taken (the force at the new t).
struct TMotion {
  Extended T, X, V, DX, DV, XPrev1, XPrev2;
  Extended Drive = 0;
};

// The same state in the model's own fields.
struct TModelMotion {
  Extended& T;
  Extended& X;
  Extended& V;
  Extended& DX;
  Extended& DV;
  Extended& XPrev1;
  Extended& XPrev2;
  Extended Drive = 0;  // not a field of the model: only the record wants it
  explicit TModelMotion(TOscillatorModel& m)
      : T(m.FTime), X(m.FX), V(m.FV), DX(m.FDX), DV(m.FDV), XPrev1(m.FXPrev1), XPrev2(m.FXPrev2) {}
};

TMotion MotionOf(const TOscillatorModel& m) {
  return {m.FTime, m.FX, m.FV, m.FDX, m.FDV, m.FXPrev1, m.FXPrev2};
}

void Store(TOscillatorModel& m, const TMotion& s) {
  m.FTime = s.T;
  m.FX = s.X;
  m.FV = s.V;
  m.FDX = s.DX;
  m.FDV = s.DV;
  m.FXPrev1 = s.XPrev1;
  m.FXPrev2 = s.XPrev2;
}

// One step as documented, followed by the peak test, on the state in `s`
// (TModelMotion for a checked step, TMotion for a plain one); the model, or
// its TStepLaw, supplies the parameters. Returns true when it found (and scaled) a
// peak. A plain step turns `health` from 0 to NaN, for good, when its peak
// product is not finite; a checked step raises instead and leaves `health`
// alone. Inlined into the tick's loop, so that the locals stay in registers.
template <bool Checked, class TLaw, class TState>
[[gnu::always_inline]] inline bool StepOf(const TLaw& m, TState&& s, Extended& health) {
  using A = TArithmetic<Checked>;
  s.XPrev2 = s.XPrev1;
  s.XPrev1 = s.X;
  const Extended fi = InternalForceOf<Checked>(m, s.X, s.V);
  const Extended fd =
      DrivingForceOf<Checked>(m, m.FForceAmplitude, m.FForceFrequency, s.T, m.FForcePhase);
  s.Drive = fd;
  const Extended total = A::Add(fd, fi);
  s.DX = PositionStepOf<Checked>(m, s.V, m.FTimeStep, total);
  s.DV = VelocityStepOf<Checked>(m, m.FTimeStep, total);
  s.T = A::Add(s.T, m.FTimeStep);
  s.X = A::Add(s.X, s.DX);
  s.V = A::Add(s.V, s.DV);

  const Extended p = A::Mul(A::Mul(s.X, s.XPrev1), s.XPrev2);
  if constexpr (!Checked) {
    // p - p is 0 for a finite p and NaN otherwise.
    if (!(p - p == 0)) [[unlikely]] {
      health = p - p;
    }
  }
  if (p > 0 && !(s.X > s.XPrev1) && !(s.XPrev2 > s.XPrev1)) {
    s.XPrev1 = A::Mul(TOscillatorModel::PeakFactor, s.XPrev1);
    s.X = A::Mul(TOscillatorModel::PeakFactor, s.X);
    return true;
  }
  return false;
}

// True when the plain steps are sure to be the checked ones: the parameters
// and the divisors m and m*2 are finite.
bool PlainStepsExact(const TOscillatorModel& m) {
  const Extended parameters[] = {m.FSpringCoeff,
                                 m.FViscousCoeff,
                                 m.FFrictionCoeff,
                                 m.FMass,
                                 m.FMass * EXTENDED_LITERAL(2.0),
                                 m.FGravity,
                                 m.FTimeStep,
                                 m.FForceAmplitude,
                                 m.FForceFrequency,
                                 m.FForcePhase};
  for (const Extended value : parameters) {
    if (!IsFinite(value)) return false;
  }
  return true;
}

// True when no plain step since the model's stored state faulted: the peak
// products were finite (`health` is 0), t, x and v are finite, and the
// parameters allow no fault to vanish.
bool Healthy(const TOscillatorModel& m, Extended health, const TMotion& s) {
  return IsFinite(health) && IsFinite(s.T) && IsFinite(s.X) && IsFinite(s.V) && PlainStepsExact(m);
}

// Who hears of a tick's steps: the peak listener and the motion record, if
// any, with the steps of the run that the model counted before the tick.
struct TObservers {
  TPeakListener* Listener;
  TMotionRecord* Record;
  std::int64_t StepsBefore;
};

// The driving force at t: cos(t*w + phase)*F, which is to the bit the force
// of the step that ended at t, since that step's t + dt is this t.
Extended DriveAt(const TOscillatorModel& m, Extended t) {
  return DrivingForceAt<TPlainArithmetic>(m.FForceAmplitude, m.FForceFrequency, t, m.FForcePhase);
}

// Hands the record the parameters, gravity and phase in force from the state
// that the model's fields hold. Kept out of the tick, whose loop then keeps
// its state in registers as it did.
[[gnu::noinline]] void HandLaw(TMotionRecord& record, const TOscillatorModel& m) {
  record.SetLaw(m.Parameters(), m.FGravity, m.FForcePhase, {m.FTime, m.FX, m.FV});
}

// The record's note of the model's state, with the driving force `drive` at
// its t.
TMotionNote NoteOf(const TOscillatorModel& m, Extended drive) {
  return {static_cast<double>(m.FTime), static_cast<double>(drive), m.FX, m.FV};
}

// The samples that a tick's plain steps took since the fields were last
// brought up to date, as notes: they go to the record once the steps are
// known to be sound (see Settle), and a retake of the steps, which reports
// its own samples, drops them. Taking one costs a few stores, so the tick's
// loop keeps its state in registers between them.
class TPendingSamples {
 public:
  // Room for the 75 samples of a tick of the program's interval, so that
  // such a tick moves them to the record once, at its end.
  static constexpr int Capacity = 80;

  bool Full() const { return FCount == Capacity; }
  void Take(const TMotion& s) {
    FNotes[FCount] = {static_cast<double>(s.T), static_cast<double>(s.Drive), s.X, s.V};
    ++FCount;
  }
  void Drop() { FCount = 0; }
  void MoveTo(TMotionRecord& record) {
    for (int i = 0; i < FCount; ++i) record.AddNote(FNotes[i]);
    FCount = 0;
  }

 private:
  TMotionNote FNotes[Capacity];
  int FCount = 0;
};

// Whether a tick must tell the outside about `step`: a peak that someone
// hears of, or a step that completes one of the record's sampling periods. If
// so, the model's fields hold the state right after that step when ReportStep
// runs. Whatever else wants to look at the motion during a tick joins here and
// in ReportStep.
bool StepWanted(bool peak, const TObservers& to, int step) {
  if (to.Record == nullptr) return peak && to.Listener != nullptr;
  return peak || (to.StepsBefore + step) % TMotionRecord::StepsPerSample == 0;
}

void ReportStep(const TOscillatorModel& m, int step, bool peak, Extended drive,
                const TObservers& to) {
  if (to.Record != nullptr) {
    const std::int64_t runStep = to.StepsBefore + step;
    if (peak) {
      to.Record->AddPeak({runStep, static_cast<double>(m.FTime), static_cast<double>(m.FXPrev1)});
    }
    if (runStep % TMotionRecord::StepsPerSample == 0) to.Record->AddNote(NoteOf(m, drive));
  }
  if (peak && to.Listener != nullptr) {
    to.Listener->PeakFound(step, m.FXPrev1, m.FX);
    // The listener may have changed a parameter.
    if (to.Record != nullptr) HandLaw(*to.Record, m);
  }
}

// Checked steps `from` to `to` of the tick on the model's fields, each
// reported as the plain ones are; the first fault raises. Kept out of the
// tick's loop.
[[gnu::noinline]] void CheckedSteps(TOscillatorModel& m, int from, int to,
                                    const TObservers& observers, TTickResult& result) {
  Extended unused = 0;
  for (int step = from; step <= to; ++step) {
    TModelMotion motion(m);
    const bool peak = StepOf<true>(m, motion, unused);
    result.StepsDone = step;
    if (StepWanted(peak, observers, step)) ReportStep(m, step, peak, motion.Drive, observers);
  }
}

// Brings the model's fields to `step` of the tick, from the plain steps'
// state `s` when they are healthy, or else by taking the steps since the last
// store (`stored`) again, checked, and reporting them. The pending samples go
// to the record in the former case and are dropped in the latter. Returns
// false in the latter case, where `step` has been reported already. Kept out
// of the tick's loop, which then keeps its state in registers.
[[gnu::noinline]] bool Settle(TOscillatorModel& m, TMotion s, Extended health, int stored, int step,
                              const TObservers& observers, TTickResult& result,
                              TPendingSamples& pending) {
  if (Healthy(m, health, s)) {
    if (observers.Record != nullptr) pending.MoveTo(*observers.Record);
    Store(m, s);
    result.StepsDone = step;
    return true;
  }
  pending.Drop();
  CheckedSteps(m, stored + 1, step, observers, result);
  return false;
}

// The first step of a tick that completes one of the record's sampling
// periods.
std::int64_t FirstSampleStep(const TObservers& to) {
  const int period = TMotionRecord::StepsPerSample;
  return period - to.StepsBefore % period;
}

}  // namespace

void TOscillatorModel::SetConstants() {
  FGravity = EXTENDED_LITERAL(9.81);
  FRestLength = EXTENDED_LITERAL(7.0);
}

// Works in locals and stores only once the count is known to fit, so that a
// refused interval leaves the settings as they were.
void TOscillatorModel::SetStepSettings(std::uint32_t intervalMs) {
  if (intervalMs < MinIntervalMs || intervalMs > MaxIntervalMs) {
    throw std::out_of_range("Timer interval of " + std::to_string(intervalMs) +
                            " ms is out of range (" + std::to_string(MinIntervalMs) + " to " +
                            std::to_string(MaxIntervalMs) + " ms)");
  }
  const Extended interval = static_cast<Extended>(intervalMs);
  Extended timeStep = EXTENDED_LITERAL(0.1);
  const Extended count = NearbyInt(checked::Div(interval, timeStep));
  const auto steps = static_cast<std::int32_t>(count);
  timeStep =
      checked::Div(interval, checked::Mul(static_cast<Extended>(steps), EXTENDED_LITERAL(1000.0)));
  FStepsPerTick = steps;
  FTimeStep = timeStep;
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
  FStepCount = 0;
  if (FRecord != nullptr) RecordInitialState();
}

void TOscillatorModel::RecordInitialState() {
  FRecord->Clear();
  HandLaw(*FRecord, *this);
  FRecord->AddNote(NoteOf(*this, DriveAt(*this, FTime)));
}

bool TOscillatorModel::Step() {
  if (FRecord != nullptr) {
    if (FStepCount == 0) RecordInitialState();
    HandLaw(*FRecord, *this);
  }
  Extended unused = 0;
  TModelMotion motion(*this);
  const bool peak = StepOf<true>(*this, motion, unused);
  const TObservers observers{nullptr, FRecord, FStepCount};
  ++FStepCount;
  if (FRecord != nullptr && StepWanted(peak, observers, 1)) {
    ReportStep(*this, 1, peak, motion.Drive, observers);
  }
  return peak;
}

namespace {

// The steps of a tick, run plain on locals. The inner loop runs the steps up
// to the next sample, a peak that someone hears of, or the end of the tick,
// and is the same loop whether or not there is a record. A sample only notes
// the state; the fields are brought up to date before a peak is reported,
// when the noted samples fill up, and at the end of the tick.
template <bool Recorded>
[[gnu::always_inline]] inline void PlainSteps(TOscillatorModel& m, const int steps,
                                              const TObservers& observers, TTickResult& result) {
  const bool peaksWanted = Recorded || observers.Listener != nullptr;
  TPendingSamples pending;
  int stored = 0;  // the steps whose results the fields hold
  std::int64_t nextSample = Recorded ? FirstSampleStep(observers) : INT64_MAX;
  // The plain steps read the parameters from a copy, which the compiler may
  // keep where it likes across the loops; a report (which lets the listener
  // act) refreshes it.
  TStepLaw parameters = StepLawOf(m);
  TMotion s = MotionOf(m);
  Extended health = 0;
  int step = 0;
  while (step < steps) {
    const int end = static_cast<int>(std::min<std::int64_t>(steps, nextSample));
    bool peak = false;
    while (step < end) {
      ++step;
      if (StepOf<false>(parameters, s, health) && peaksWanted) [[unlikely]] {
        peak = true;
        break;
      }
    }
    const bool sampled = Recorded && step == nextSample;
    if (sampled) nextSample += TMotionRecord::StepsPerSample;
    if (peak) {
      if (Settle(m, s, health, stored, step, observers, result, pending)) {
        ReportStep(m, step, peak, s.Drive, observers);
      }
      parameters = StepLawOf(m);
    } else if (sampled) {
      pending.Take(s);
      if (!pending.Full()) continue;
      Settle(m, s, health, stored, step, observers, result, pending);
    } else {
      continue;  // the end of the tick
    }
    stored = step;
    s = MotionOf(m);
    health = 0;
  }
  if (stored < steps) Settle(m, s, health, stored, steps, observers, result, pending);
}

}  // namespace

TTickResult TOscillatorModel::Tick(TPeakListener* listener) { return Run(FStepsPerTick, listener); }

TTickResult TOscillatorModel::Run(std::int32_t steps, TPeakListener* listener) {
  TTickResult result;
  // The parameters in force when the motion starts are those of its first
  // sample, even when they changed after the reset.
  if (FStepCount == 0 && FRecord != nullptr) RecordInitialState();
  const TObservers observers{listener, FRecord, FStepCount};
  try {
    if (FRecord != nullptr) {
      HandLaw(*FRecord, *this);
      PlainSteps<true>(*this, steps, observers, result);
    } else {
      PlainSteps<false>(*this, steps, observers, result);
    }
  } catch (const TArithmeticError& error) {
    result.Fault = error.Fault();
  }
  FStepCount = observers.StepsBefore + result.StepsDone;
  return result;
}
