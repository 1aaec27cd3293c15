// SPDX-License-Identifier: GPL-3.0-or-later
#include "SweepRefusal.h"

#include <cmath>
#include <numbers>

#include "ModelSetup.h"
#include "TResonanceSweep.h"

namespace {

// The step the sweep integrates with: the window's, s.
Extended SweepTimeStep() {
  // The step comes from a temporary model given the tick interval, so the limits below follow the
  // model's own settings.
  TOscillatorModel model;
  model.SetStepSettings(kTickIntervalMs);
  return model.FTimeStep;
}

}  // namespace

TSweepRefusal CheckSweepParameters(const TOscillatorParameters& p) {
  if (p.FForceAmplitude == 0) return TSweepRefusal::NoDrive;
  // The negated comparison also refuses a NaN mass, which m <= 0 would let through.
  if (!(p.FMass > 0) || !IsFinite(p.FMass)) return TSweepRefusal::NoMass;
  return TSweepRefusal::None;
}

double MaxSweepFrequency() {
  static const Extended dt = SweepTimeStep();
  return static_cast<double>(2 * std::numbers::pi_v<Extended> / (MinStepsPerPeriod * dt));
}

TSweepRefusal CheckSweepFrequency(double w) {
  if (!(w > 0) || !std::isfinite(w)) return TSweepRefusal::RangeNotPositive;
  static const Extended dt = SweepTimeStep();
  const Extended period = 2 * std::numbers::pi_v<Extended> / static_cast<Extended>(w);
  // Counted in steps of dt: at 0.1 ms, a period of 0.002 s spans 20 steps and passes, while 0.0019
  // s spans 19 and is refused.
  if (period / dt < MinStepsPerPeriod) return TSweepRefusal::TooFewStepsPerPeriod;
  return TSweepRefusal::None;
}

TSweepRefusal CheckSweep(const TOscillatorParameters& parameters, double from, double to,
                         int points) {
  const TSweepRefusal refusal = CheckSweepParameters(parameters);
  if (refusal != TSweepRefusal::None) return refusal;
  if (points < 1) return TSweepRefusal::RangeNotPositive;
  // The range first, then the steps, whichever point fails each.
  TSweepRefusal worst = TSweepRefusal::None;
  for (int i = 0; i < points; ++i) {
    const TSweepRefusal r = CheckSweepFrequency(TResonanceSweep::FrequencyAt(from, to, points, i));
    // A bad range returns at once, but too few steps is only remembered, since a later point may
    // still be out of range: two points from 5000 to -1 give RangeNotPositive.
    if (r == TSweepRefusal::RangeNotPositive) return r;
    if (r != TSweepRefusal::None) worst = r;
  }
  return worst;
}
