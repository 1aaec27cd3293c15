// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSpringShape.h"

#include "ExtendedReal.h"
#include "ModelMath.h"
#include "PixelMath.h"

namespace {

// 2*pi as an extended constant.
constexpr Extended TwoPi = EXTENDED_LITERAL(6.283185307179586477);

}  // namespace

void TSpringShape::SetCoils(int value) { FCoils = (value >= 1 && value <= 10) ? value : 4; }

void TSpringShape::Draw(TCanvas& canvas) {
  TBaseShape::Draw(canvas);
  // Must come before the division by FCoils below, which is 0 in a new shape.
  SetCoils(DrawnCoils);

  // Rows 252 to 272 give half 10, mid 262 and an amplitude of 9.
  const int half = pixel::Sub(FBottom, FTop) / 2;
  const int mid = pixel::Add(FTop, half);
  canvas.MoveTo(FLeft, mid);

  const Extended coilLength = static_cast<Extended>(pixel::Sub(pixel::Sub(FRight, 1), FLeft)) /
                              static_cast<Extended>(FCoils);
  const Extended step = coilLength / static_cast<Extended>(SegmentsPerCoil);
  const Extended amplitude = static_cast<Extended>(pixel::Sub(half, 1));
  // Stops before the angle would become 0 / 0.
  if (coilLength == 0) return;

  for (int d = 0; d < FCoils; ++d) {
    for (int i = 1; i <= SegmentsPerCoil; ++i) {
      // Each offset is computed afresh from the start, so rounding does not build up over the 96
      // segments.
      const Extended e = step * static_cast<Extended>(SegmentsPerCoil * d + i);
      const Extended angle = TwoPi * e / coilLength;
      // Rows grow downwards, so with a positive amplitude subtracting makes a positive sine rise.
      const int y = pixel::Round(static_cast<Extended>(mid) - modelmath::Sin(angle) * amplitude);
      const int x = pixel::Round(static_cast<Extended>(FLeft) + e);
      canvas.LineTo(x, y);
    }
  }
}
