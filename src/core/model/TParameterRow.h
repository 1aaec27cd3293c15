// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TOscillatorParameters.h"

// One of the oscillator's eight parameters as the program shows, reads and
// bounds it: the row of TParameterTable. Numbers are in SI units.
struct TParameterRow {
  const char* Key;     // in lesson files and on the tools' command lines, ASCII: "x0"
  const char* Symbol;  // as pictures and files show it, UTF-8: "x₀"
  const char* Unit;    // SI, UTF-8, translated in context "TParameterTable"; "" for none
  Extended TOscillatorParameters::*Member;

  // The panel field's range once the window is set up.
  double RangeLow;
  double RangeHigh;
  // The field's lower bound as the form designs it, before the set-up.
  double DesignedLow;
  // The spin button's limits; a click moves the value by Step().
  int SpinMin;
  int SpinMax;
  // Below this the value stands for no oscillator and the tools refuse it;
  // minus infinity where every finite value is taken.
  double PhysicalLow;

  // A spin button click's change of the value: the field's range over the
  // spin button's span, worked out in extended precision as the panel does.
  constexpr double Step() const {
    const Extended range = static_cast<Extended>(RangeHigh) - RangeLow;
    const Extended span = static_cast<Extended>(SpinMax) - SpinMin;
    return static_cast<double>(range / span);
  }
};
