// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFreeMotionRate.h"

#include <algorithm>
#include <cmath>

#include "ModelMath.h"

namespace {

// The continuous free motion's slowest decay rate (see ViscousRate).
Extended ViscousRateOf(Extended m, Extended k, Extended f) {
  const Extended gamma = f / (2 * m);
  if (k == 0) return 2 * gamma;
  const Extended w0Squared = k / m;
  const Extended discriminant = gamma * gamma - w0Squared;
  if (discriminant <= 0) return gamma;
  // gamma - sqrt(discriminant), without the cancellation.
  return w0Squared / (gamma + SquareRoot(discriminant));
}

}  // namespace

TFreeMotionRate FreeMotionRateOf(const TOscillatorParameters& p, Extended dt) {
  const Extended m = p.FMass;
  const Extended k = p.FSpringCoeff;
  const Extended f = p.FViscousCoeff;
  TFreeMotionRate result;
  if (!(m > 0) || !IsFinite(m) || !IsFinite(k) || !IsFinite(f) || !(dt > 0) || !IsFinite(dt))
    return result;
  result.ViscousRate = ViscousRateOf(m, k, f);
  const Extended p2 = k * dt * dt / (4 * m) + f * dt / (2 * m);
  const Extended q = k * dt * dt / m;
  const Extended discriminant = p2 * p2 - q;
  if (discriminant < 0) {
    // det M - 1, as the sum of its two small terms.
    const Extended detLess1 = k * dt * dt / (2 * m) - f * dt / m;
    result.Rate = -modelmath::Log1p(detLess1) / (2 * dt);
    result.Frequency = modelmath::Atan2(SquareRoot(-discriminant), 1 - p2) / dt;
    return result;
  }
  const Extended root = SquareRoot(discriminant);
  // The eigenvalue nearer 1 is 1 - s, s = p - root = q/(p + root); without a
  // spring it is 1 itself, the shift that stays, and is left out.
  Extended slowest = INFINITY;
  if (k != 0) {
    const Extended s = p2 + root > 0 ? q / (p2 + root) : p2 - root;
    slowest = s < 1 ? -modelmath::Log1p(-s) / dt : -modelmath::Log(Abs(1 - s)) / dt;
  }
  const Extended other = Abs(1 - p2 - root);
  const Extended otherRate = other > 0 ? -modelmath::Log(other) / dt : INFINITY;
  result.Rate = std::min(slowest, otherRate);
  return result;
}
