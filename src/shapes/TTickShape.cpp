// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTickShape.h"

// One upright line; at one pixel wide, row FBottom stays undrawn.
void TTickShape::Draw(TCanvas& canvas) {
  TBaseShape::Draw(canvas);
  canvas.MoveTo(FLeft, FTop);
  canvas.LineTo(FLeft, FBottom);
}
