// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TBaseShape.h"

// A rectangle outlined with the pen and filled with the brush: columns
// FLeft .. FRight - 1 and rows FTop .. FBottom - 1.
class TRectShape : public TBaseShape {
 public:
  void Draw(TCanvas& canvas) override;
};
