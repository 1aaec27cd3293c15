// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExtendedReal.h"
#include "TBaseShape.h"

// Pixels per force unit, shared by every vector shape. 0 at program start;
// the scene sets it before anything is drawn. A plain global (not a member)
// because it belongs to the shapes as a whole, like FScale to the scene.
extern Extended VectorScale;

// A horizontal force arrow: its tail at FLeft on the axis halfway between
// FTop and FBottom, its length VectorScale * FValue pixels, pointing right for
// a positive value and left for a negative one. FRight is an output of Draw.
class TVectorShape : public TBaseShape {
 public:
  Extended FValue = 0;  // the signed force shown, in force units

  void SetValue(Extended value);

  // Sets FRight := Round(VectorScale * FValue) + FLeft through SetRight, then
  // draws the shaft and two barbs. The head's length comes from the half
  // height and the surface's pen width; a force of fewer units than the head
  // has pixels gets a head Round(FValue) pixels long. A value of 0 draws
  // nothing.
  void Draw(TCanvas& canvas) override;
};
