// SPDX-License-Identifier: GPL-3.0-or-later
#include "TVectorShape.h"

#include "PixelMath.h"

Extended VectorScale = 0;

void TVectorShape::SetValue(Extended value) { FValue = value; }

void TVectorShape::Draw(TCanvas& canvas) {
  TBaseShape::Draw(canvas);
  SetRight(pixel::Add(pixel::Round(VectorScale * FValue), FLeft));

  // back: how far the vertex stays short of the tip, so that a wide pen's
  // line end does not overshoot FRight.
  int back = canvas.PenWidth() / 2 + 1;
  const int half = pixel::Sub(FBottom, FTop) / 2;
  const int mid = pixel::Add(FTop, half);
  int barb = pixel::Sub(pixel::Abs(half), back);
  int head = pixel::Add(barb, barb);

  // The head is compared with the force value itself (force units, not
  // pixels): a small force gets a short head.
  if (FValue >= 0) {
    if (FValue < static_cast<Extended>(head)) head = pixel::Round(FValue);
  } else {
    barb = pixel::Negate(barb);
    back = pixel::Negate(back);
    head = pixel::Negate(head);
    if (FValue > static_cast<Extended>(head)) head = pixel::Round(FValue);
  }
  if (FValue == 0) return;

  const int vertex = pixel::Sub(FRight, back);
  const int barbX = pixel::Sub(FRight, head);
  canvas.MoveTo(vertex, mid);
  canvas.LineTo(FLeft, mid);
  canvas.MoveTo(vertex, mid);
  canvas.LineTo(barbX, pixel::Sub(mid, barb));
  canvas.MoveTo(vertex, mid);
  canvas.LineTo(barbX, pixel::Add(mid, barb));
}
