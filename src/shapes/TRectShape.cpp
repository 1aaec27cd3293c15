#include "TRectShape.h"

void TRectShape::Draw(TCanvas& canvas) {
  TBaseShape::Draw(canvas);
  canvas.Rectangle(FLeft, FTop, FRight, FBottom);
}
