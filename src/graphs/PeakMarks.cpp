// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeakMarks.h"

#include <cmath>

// Scans once, comparing each pixel's column with the last one marked.
std::vector<std::size_t> OneMarkPerColumn(const std::vector<double>& pixels) {
  std::vector<std::size_t> marked;
  double lastColumn = -INFINITY;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const double column = std::floor(pixels[i]);
    // Of 3.2, 3.9, 4.1 this skips the second; NaN, comparing false, is skipped too.
    if (!(column > lastColumn)) continue;
    marked.push_back(i);
    lastColumn = column;
  }
  return marked;
}
