// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBaseShape.h"

// Plain setters store what they are given, and Draw hands the two colours and the pen width to the
// canvas, so a derived Draw calling it first starts with its own pen and brush.
void TBaseShape::SetBrushColor(TColor value) { FBrushColor = value; }
void TBaseShape::SetPenColor(TColor value) { FPenColor = value; }
void TBaseShape::SetPenWidth(int value) { FPenWidth = value; }
void TBaseShape::SetLeft(int value) { FLeft = value; }
void TBaseShape::SetTop(int value) { FTop = value; }
void TBaseShape::SetRight(int value) { FRight = value; }
void TBaseShape::SetBottom(int value) { FBottom = value; }

void TBaseShape::Draw(TCanvas& canvas) {
  canvas.SetPenColor(FPenColor);
  canvas.SetPenWidth(FPenWidth);
  canvas.SetBrushColor(FBrushColor);
}
