// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRectShape.h"

// Passes the box on unchanged, so right and bottom stay exclusive.
void TRectShape::Draw(TCanvas& canvas) {
  TBaseShape::Draw(canvas);
  canvas.Rectangle(FLeft, FTop, FRight, FBottom);
}
