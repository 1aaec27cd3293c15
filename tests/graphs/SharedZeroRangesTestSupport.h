// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TExtent.h"

// The extent of the values from `low` to `high`.
inline TExtent Extent(double low, double high) {
  TExtent e;
  e.Take(low);
  e.Take(high);
  return e;
}
