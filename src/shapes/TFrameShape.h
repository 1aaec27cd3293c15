// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TBaseShape.h"

// An L of two lines: the wall runs down at x = FLeft from FTop to FBottom,
// then the floor runs right at y = FBottom from FLeft to FRight.
class TFrameShape : public TBaseShape {
 public:
  void Draw(TCanvas& canvas) override;
};
