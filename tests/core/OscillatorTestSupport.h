// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "CheckedArithmetic.h"
#include "ExtendedReal.h"
#include "ModelSetup.h"
#include "TOscillatorModel.h"
#include "TPeakListener.h"

// Shared helpers of the core's tests: building a model as the window does,
// comparing extended reals bit for bit, and recording peaks.

// The eight panel values; the defaults are the fields' initial texts.
using OscillatorParams = TOscillatorParameters;

// dt, the extended real nearest to 0.0001.
constexpr Extended DefaultTimeStep = EXTENDED_LITERAL(0xd.1b71758e219652cp-17);

// A model set up in the window's creation order.
inline TOscillatorModel MakeModel(const OscillatorParams& p = {}) {
  return StartedModel(p, kTickIntervalMs);
}

// One step as the program documents it, written out from the model's
// public operations with every operation checked: the reference for the
// model's own Step and Tick. Raises TArithmeticError at the faulting
// operation, after the stores that precede it.
inline bool DocumentedStep(TOscillatorModel& m) {
  m.FXPrev2 = m.FXPrev1;
  m.FXPrev1 = m.FX;
  const Extended fi = m.InternalForce(m.FX, m.FV);
  const Extended fd = m.DrivingForce(m.FForceAmplitude, m.FForceFrequency, m.FTime, m.FForcePhase);
  const Extended total = checked::Add(fd, fi);
  m.FDX = m.PositionStep(m.FV, m.FTimeStep, total);
  m.FDV = m.VelocityStep(m.FTimeStep, total);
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

// An extended real to 21 significant digits, with its exact hexadecimal form.
inline std::string Describe(Extended value) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.21Lg (%La)", LongDoubleOf(value), LongDoubleOf(value));
  return buffer;
}

// Passes when both values have the same 80-bit pattern (+0 and -0 differ).
// Use as EXPECT_PRED_FORMAT2(SameBits, actual, expected).
inline ::testing::AssertionResult SameBits(const char* actualText, const char* expectedText,
                                           Extended actual, Extended expected) {
  if (std::memcmp(&actual, &expected, 10) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actualText << " is " << Describe(actual) << "\n"
                                       << expectedText << " is " << Describe(expected);
}

// Every field of two models, bit for bit.
inline void ExpectSameModel(const TOscillatorModel& actual, const TOscillatorModel& expected) {
  EXPECT_EQ(actual.FStepsPerTick, expected.FStepsPerTick);
  const Extended TOscillatorModel::*const fields[] = {&TOscillatorModel::FGravity,
                                                      &TOscillatorModel::FRestLength,
                                                      &TOscillatorModel::FSpringCoeff,
                                                      &TOscillatorModel::FViscousCoeff,
                                                      &TOscillatorModel::FFrictionCoeff,
                                                      &TOscillatorModel::FMass,
                                                      &TOscillatorModel::FX0,
                                                      &TOscillatorModel::FV0,
                                                      &TOscillatorModel::FTime,
                                                      &TOscillatorModel::FTimeStep,
                                                      &TOscillatorModel::FX,
                                                      &TOscillatorModel::FV,
                                                      &TOscillatorModel::FDX,
                                                      &TOscillatorModel::FDV,
                                                      &TOscillatorModel::FXPrev1,
                                                      &TOscillatorModel::FXPrev2,
                                                      &TOscillatorModel::FForceAmplitude,
                                                      &TOscillatorModel::FForceFrequency,
                                                      &TOscillatorModel::FForcePhase};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    SCOPED_TRACE("field #" + std::to_string(i) + " in declaration order");
    EXPECT_PRED_FORMAT2(SameBits, actual.*fields[i], expected.*fields[i]);
  }
}

// One peak as a tick reports it.
struct RecordedPeak {
  long long Step;  // step of the run, from 1
  Extended XPrev1;
  Extended X;
};

// Collects the peaks of successive ticks, numbering them by the step of the
// run (the listener itself gets the step within the tick).
class RecordingListener : public TPeakListener {
 public:
  std::vector<RecordedPeak> Peaks;
  std::vector<int> StepsInTick;
  long long StepsBefore = 0;
  // When set, the model as the listener finds it at each peak.
  const TOscillatorModel* Model = nullptr;
  std::vector<TOscillatorModel> ModelAtPeak;

  void PeakFound(int step, Extended xPrev1, Extended x) override {
    StepsInTick.push_back(step);
    Peaks.push_back({StepsBefore + step, xPrev1, x});
    if (Model != nullptr) ModelAtPeak.push_back(*Model);
  }
};
