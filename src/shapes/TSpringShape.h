// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TBaseShape.h"

// A spring drawn as a horizontal sine wave: FCoils full periods of 16
// segments each, from (FLeft, mid) to (FRight - 1, mid), where mid lies
// halfway between FTop and FBottom and the amplitude is one pixel less than
// that half height. A right end left of FLeft + 1 draws the wave leftwards.
class TSpringShape : public TBaseShape {
 public:
  int FCoils = 0;  // number of sine periods

  // Stores the count when it lies in 1 .. 10, otherwise 4.
  void SetCoils(int value);

  // Sets FCoils to 6 through SetCoils before drawing, so every spring is
  // drawn with 6 coils whatever was set before. A coil length of 0
  // (FRight = FLeft + 1) only moves to (FLeft, mid).
  void Draw(TCanvas& canvas) override;

  // Segments drawn per coil.
  static constexpr int SegmentsPerCoil = 16;
  // The coil count that Draw sets.
  static constexpr int DrawnCoils = 6;
};
