// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstring>

#include "ExtendedReal.h"

// The parameters that a sample's forces and energies are worked out with,
// named as the model's own.
struct TMotionLaw {
  Extended FSpringCoeff = 0;    // k, N/m
  Extended FViscousCoeff = 0;   // f, N*s/m
  Extended FFrictionCoeff = 0;  // u
  Extended FMass = 0;           // m, kg
  Extended FGravity = 0;        // g, m/s^2

  // The same bits in every parameter (so -0 differs from +0, and a NaN is
  // the same as itself).
  bool SameAs(const TMotionLaw& other) const {
    const Extended* a[] = {&FSpringCoeff, &FViscousCoeff, &FFrictionCoeff, &FMass, &FGravity};
    const Extended* b[] = {&other.FSpringCoeff, &other.FViscousCoeff, &other.FFrictionCoeff,
                           &other.FMass, &other.FGravity};
    for (int i = 0; i < 5; ++i) {
      if (std::memcmp(a[i], b[i], 10) != 0) return false;  // sign, exponent, significand
    }
    return true;
  }
};
