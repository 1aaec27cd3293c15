#include "TOscillatorModel.h"

#include <cmath>

#include "CheckedArithmetic.h"

using checked::Add;
using checked::Div;
using checked::Mul;
using checked::Sub;

void TOscillatorModel::SetConstants() {
  FGravity = 9.81L;
  FRestLength = 7.0L;
}

void TOscillatorModel::SetStepSettings(std::uint32_t intervalMs) {
  const Extended interval = static_cast<Extended>(intervalMs);
  FTimeStep = 0.1L;
  const Extended count = std::nearbyint(Div(interval, FTimeStep));
  FStepsPerTick = static_cast<std::int32_t>(count);
  FTimeStep = Div(interval, Mul(static_cast<Extended>(FStepsPerTick), 1000.0L));
}

Extended TOscillatorModel::InternalForce(Extended x, Extended v) const {
  Extended c = Sub(Mul(-x, FSpringCoeff), Mul(v, FViscousCoeff));
  if (v > 0) c = Sub(c, Mul(Mul(FFrictionCoeff, FMass), FGravity));
  if (v < 0) c = Add(c, Mul(Mul(FFrictionCoeff, FMass), FGravity));
  return c;
}

Extended TOscillatorModel::DrivingForce(Extended F, Extended w, Extended t, Extended phase) const {
  const Extended s = Add(Mul(Add(t, FTimeStep), w), phase);
  return Mul(checked::Cos(s), F);
}

Extended TOscillatorModel::PositionStep(Extended v, Extended dt, Extended force) const {
  const Extended a = Mul(FMass, 2.0L);
  const Extended b = Div(force, a);
  const Extended c = Mul(b, dt);
  const Extended d = Add(c, v);
  return Mul(d, dt);
}

Extended TOscillatorModel::VelocityStep(Extended dt, Extended force) const {
  return Mul(Div(force, FMass), dt);
}

void TOscillatorModel::ResetState() {
  FX = FX0;
  FV = FV0;
  FForcePhase = 0;
  FTime = 0;
}

bool TOscillatorModel::Step() {
  FXPrev2 = FXPrev1;
  FXPrev1 = FX;
  const Extended fi = InternalForce(FX, FV);
  const Extended fd = DrivingForce(FForceAmplitude, FForceFrequency, FTime, FForcePhase);
  const Extended total = Add(fd, fi);
  FDX = PositionStep(FV, FTimeStep, total);
  FDV = VelocityStep(FTimeStep, total);
  FTime = Add(FTime, FTimeStep);
  FX = Add(FX, FDX);
  FV = Add(FV, FDV);

  const Extended p = Mul(Mul(FX, FXPrev1), FXPrev2);
  if (p > 0 && !(FX > FXPrev1) && !(FXPrev2 > FXPrev1)) {
    FXPrev1 = Mul(PeakFactor, FXPrev1);
    FX = Mul(PeakFactor, FX);
    return true;
  }
  return false;
}

TTickResult TOscillatorModel::Tick(TPeakListener* listener) {
  TTickResult result;
  try {
    for (int step = 1; step <= FStepsPerTick; ++step) {
      const bool peak = Step();
      result.StepsDone = step;
      if (peak && listener != nullptr) listener->PeakFound(step, FXPrev1, FX);
    }
  } catch (const TArithmeticError& error) {
    result.Fault = error.Fault();
  }
  return result;
}
