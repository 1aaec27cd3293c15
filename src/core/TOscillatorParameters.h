#pragma once

#include <cstdint>

#include "TOscillatorModel.h"

// The eight parameters as the panel's fields hand them over (doubles, SI
// units). The defaults are the fields' texts when the window opens.
struct TOscillatorParameters {
  double m = 0.5;   // mass, kg
  double k = 10.0;  // spring coefficient, N/m
  double f = 0.0;   // viscous coefficient, N*s/m
  double u = 0.0;   // dry friction coefficient
  double x0 = 2.0;  // initial position, m
  double v0 = 0.0;  // initial velocity, m/s
  double F = 0.0;   // driving amplitude, N
  double w = 0.0;   // driving angular frequency, rad/s
};

// A model set up as the window sets it up at creation: the constants, the
// step settings for the timer interval, the parameters in the panel's order
// with both earlier positions cleared after x0, then the reset.
TOscillatorModel StartedModel(const TOscillatorParameters& p, std::uint32_t intervalMs = 75);
