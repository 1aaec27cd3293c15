// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFrameShape.h"

// Both lines form one path, the floor continuing from the wall's end.
void TFrameShape::Draw(TCanvas& canvas) {
  TBaseShape::Draw(canvas);
  canvas.MoveTo(FLeft, FTop);
  canvas.LineTo(FLeft, FBottom);
  canvas.LineTo(FRight, FBottom);
}
