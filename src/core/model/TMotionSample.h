// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The state of the motion at one recorded moment, in SI units, as doubles
// (the model's extended reals rounded to the nearest double). The forces and
// energies are those of the parameters in force at that moment.
struct TMotionSample {
  double T = 0;                // simulated time, s
  double X = 0;                // position, m
  double V = 0;                // velocity, m/s
  double SpringForce = 0;      // -k*x, N
  double InternalForce = 0;    // spring, viscous and dry-friction force at x and v, N
  double ViscousForce = 0;     // -f*v, N
  double FrictionForce = 0;    // dry friction: u*m*g against the motion, 0 at rest, N
  double DrivingForce = 0;     // F*cos(w*t + phase), N
  double KineticEnergy = 0;    // m*v*v/2 with the mass of that moment, J
  double PotentialEnergy = 0;  // k*x*x/2 with the spring coefficient of that moment, J
};
