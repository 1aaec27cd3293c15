// SPDX-License-Identifier: GPL-3.0-or-later
#include "TExperiments.h"

namespace {

// m = 0.5 kg and k = 8 N/m give the natural frequency sqrt(k/m) = 4 rad/s
// exactly and the critical viscous coefficient 2*sqrt(k*m) = 4 N*s/m.
constexpr TExperiment Table[] = {
    {"Undamped",
     "Ruch nietłumiony",
     {.m = 0.5, .k = 8.0, .f = 0.0, .u = 0.0, .x0 = 2.0, .v0 = 0.0, .F = 0.0, .w = 0.0},
     112},
    {"WeakDamping",
     "Słabe tłumienie",
     {.m = 0.5, .k = 8.0, .f = 0.2, .u = 0.0, .x0 = 2.0, .v0 = 0.0, .F = 0.0, .w = 0.0},
     113},
    {"CriticalDamping",
     "Tłumienie krytyczne",
     {.m = 0.5, .k = 8.0, .f = 4.0, .u = 0.0, .x0 = 2.0, .v0 = 0.0, .F = 0.0, .w = 0.0},
     114},
    {"StrongDamping",
     "Silne tłumienie",
     {.m = 0.5, .k = 8.0, .f = 12.0, .u = 0.0, .x0 = 2.0, .v0 = 0.0, .F = 0.0, .w = 0.0},
     115},
    {"DryFriction",
     "Samo tarcie suche",
     {.m = 0.5, .k = 8.0, .f = 0.0, .u = 0.1, .x0 = 2.0, .v0 = 0.0, .F = 0.0, .w = 0.0},
     116},
    {"Resonance",
     "Rezonans (w = ω₀)",
     {.m = 0.5, .k = 8.0, .f = 0.1, .u = 0.0, .x0 = 0.0, .v0 = 0.0, .F = 1.0, .w = 4.0},
     117},
    {"Beats",
     "Dudnienia",
     {.m = 0.5, .k = 8.0, .f = 0.0, .u = 0.0, .x0 = 0.0, .v0 = 0.0, .F = 1.0, .w = 3.6},
     118},
};

}  // namespace

// The span refers to the static table itself, so it stays valid for the whole run and nothing is
// copied. The rows share m and k, which makes their numbers comparable: f = 0.2 is a twentieth of
// the critical 4, and f = 12 three times it. For the beats, w = 3.6 lies 0.4 rad/s below the
// natural 4, a beat period of 2*pi/0.4, about 15.7 s.
std::span<const TExperiment> Experiments() { return Table; }
