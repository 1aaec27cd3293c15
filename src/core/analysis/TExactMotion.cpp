// SPDX-License-Identifier: GPL-3.0-or-later
#include "TExactMotion.h"

#include <cmath>
#include <numbers>

#include "ModelMath.h"

namespace {

// Evaluates the motion in closed form, with no stepping. The constructor picks the case and works
// out its constants once, or records a refusal and returns early; X then only reads them, so it
// can be asked for times in any order. Viscous motion is the sum of a homogeneous and a particular
// part, while dry friction is pieced together from cosine arcs between turning points.
constexpr Extended Pi = std::numbers::pi_v<Extended>;

Extended Sign(Extended v) {
  return v > 0 ? EXTENDED_LITERAL(1.0) : v < 0 ? -EXTENDED_LITERAL(1.0) : EXTENDED_LITERAL(0.0);
}

}  // namespace

TExactMotion::TExactMotion(const TOscillatorParameters& p, Extended gravity) {
  const Extended m = p.FMass, k = p.FSpringCoeff, f = p.FViscousCoeff, u = p.FFrictionCoeff;
  const Extended F = p.FForceAmplitude, w = p.FForceFrequency;
  if (!(m > 0)) {
    FRefusal = TRefusal::NoMass;
    return;
  }
  if (u != 0) {
    if (f != 0 || F != 0) {
      FRefusal = TRefusal::FrictionAndOthers;
      return;
    }
    if (!(k > 0)) {
      FRefusal = TRefusal::FrictionNoSpring;
      return;
    }
    FKind = TKind::Friction;
    FOmega0 = SquareRoot(k / m);
    FDelta = u * m * gravity / k;
    const Extended x0 = p.FX0, v0 = p.FV0;
    if (v0 == 0) {
      FT1 = 0;
      FTurn1 = x0;
    } else {
      // Friction opposes the motion, so the arc's centre lies on the side the block is moving away
      // from: -FDelta when moving right.
      FCentre0 = -Sign(v0) * FDelta;
      const Extended across = x0 - FCentre0;
      const Extended up = v0 / FOmega0;
      FR = modelmath::Hypot(across, up);
      // FPhi has the sign of v0, so both forms of FT1 below are positive and less than one
      // half-oscillation.
      FPhi = modelmath::Atan2(up, across);
      // Moving right, the block turns at the top of the cosine; moving left,
      // at its bottom.
      FT1 = v0 > 0 ? FPhi / FOmega0 : (Pi + FPhi) / FOmega0;
      FTurn1 = v0 > 0 ? FCentre0 + FR : FCentre0 - FR;
    }
    // With a = 5.5 and FDelta = 1, FHalves is ceil(4.5 / 2) = 3: the turning points lie 5.5, 3.5,
    // 1.5 and 0.5 from 0, on alternating sides.
    const Extended a = Abs(FTurn1);
    // Each half-oscillation brings the turning point 2 delta closer to 0;
    // the block stays at the first one within delta of 0.
    FHalves = a <= FDelta ? 0 : static_cast<long long>(Ceil((a - FDelta) / (2 * FDelta)));
    return;
  }

  // Viscous damping with or without the drive.
  FDriveW = w;
  if (F != 0) {
    const Extended stiff = k - m * w * w;
    const Extended drag = f * w;
    const Extended d = stiff * stiff + drag * drag;
    // d is zero only when both stiff and drag are, so the divisions are skipped exactly where no
    // bounded response exists.
    if (d > 0) {
      FA = F * stiff / d;
      FB = F * drag / d;
    } else if (w > 0) {
      FSecular = F / (2 * m * w);  // k = m w^2 and f = 0: undamped resonance
    } else {
      FRefusal = TRefusal::Degenerate;
      return;
    }
  }
  // The particular part starts at FA with velocity FB * w, so the homogeneous part takes the rest
  // of x0 and v0. The secular term starts at zero in both and needs no share.
  FC0 = p.FX0 - FA;
  FC1 = p.FV0 - FB * w;
  FGamma = f / (2 * m);
  FW02 = k / m;
  const Extended g2 = FGamma * FGamma;
  const Extended disc = g2 - FW02;
  // The tolerance is relative because a tiny FOmega would be a poor divisor in Homogeneous. With k
  // = 0 and f = 0 both sides are 0, and the critical form gives the straight line FC0 + FC1 * t.
  if (Abs(disc) <= EXTENDED_LITERAL(1e-15) * Fmax(g2, FW02)) {
    FRegime = 0;
  } else if (disc < 0) {
    FRegime = -1;
    FOmega = SquareRoot(-disc);
  } else {
    FRegime = 1;
    FOmega = SquareRoot(disc);
  }
}

Extended TExactMotion::Homogeneous(Extended t) const {
  const Extended decay = modelmath::Exp(-FGamma * t);
  if (FRegime < 0) {
    return decay * (FC0 * modelmath::Cos(FOmega * t) +
                    (FC1 + FGamma * FC0) / FOmega * modelmath::Sin(FOmega * t));
  }
  if (FRegime == 0) return decay * (FC0 + (FC1 + FGamma * FC0) * t);
  // r1 = -gamma + s without the cancellation: -w0^2 / (gamma + s).
  const Extended r1 = -FW02 / (FGamma + FOmega);
  const Extended r2 = -FGamma - FOmega;
  // The weights solve c1 + c2 = FC0 and r1 * c1 + r2 * c2 = FC1.
  const Extended c1 = (FC1 - r2 * FC0) / (r1 - r2);
  const Extended c2 = FC0 - c1;
  return c1 * modelmath::Exp(r1 * t) + c2 * modelmath::Exp(r2 * t);
}

Extended TExactMotion::Particular(Extended t) const {
  if (FSecular != 0) return FSecular * t * modelmath::Sin(FDriveW * t);
  if (FA == 0 && FB == 0) return 0;
  return FA * modelmath::Cos(FDriveW * t) + FB * modelmath::Sin(FDriveW * t);
}

Extended TExactMotion::FrictionX(Extended t) const {
  if (t < FT1) return FCentre0 + FR * modelmath::Cos(FOmega0 * t - FPhi);
  const Extended half = Pi / FOmega0;
  const Extended a = Abs(FTurn1);
  const Extended s = Sign(FTurn1);
  // Whole half-oscillations completed since the first turning point; each lasts the same time
  // however small the swing has become.
  long long n = static_cast<long long>(Floor((t - FT1) / half));
  if (n >= FHalves) {
    // At rest at the last turning point.
    const Extended last =
        (FHalves % 2 == 0 ? s : -s) * (a - 2 * static_cast<Extended>(FHalves) * FDelta);
    return last;
  }
  if (n < 0) n = 0;
  const Extended turn = (n % 2 == 0 ? s : -s) * (a - 2 * static_cast<Extended>(n) * FDelta);
  const Extended centre = Sign(turn) * FDelta;
  const Extended since = t - FT1 - static_cast<Extended>(n) * half;
  // The arc leaves turn at zero velocity and ends at 2 * centre - turn: from 3.5 with FDelta = 1
  // it reaches -1.5, the next turning point.
  return centre + (turn - centre) * modelmath::Cos(FOmega0 * since);
}

Extended TExactMotion::X(Extended t) const {
  if (!Available()) return 0;
  if (FKind == TKind::Friction) return FrictionX(t);
  return Homogeneous(t) + Particular(t);
}
