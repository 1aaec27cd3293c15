// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TBaseShape.h"

// A vertical line at x = FLeft from FTop to FBottom. FRight is not used.
class TTickShape : public TBaseShape {
 public:
  void Draw(TCanvas& canvas) override;
};
