// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qcustomplot.h>

#include <vector>

#include "TExtent.h"

// Ranges for value axes that share one plot and show the values `extents`
// (Low > High: none), such that 0 lies at the same height on every axis.
// Each range holds its values and 0, with `pad` of its span (0.08: 8 %) to
// spare at both ends. The height of the zero is chosen so that the axis
// worst off still fills as much of its range as it can: with a, b the
// highest and lowest natural height of zero among the axes, it lies at
// a / (1 + a − b) of the span. An axis with no values, or none further than
// 1e-12 from 0, gets a span of 2 (before padding).
std::vector<QCPRange> SharedZeroRanges(const std::vector<TExtent>& extents, double pad);

// Whether the ranges `shown` can stay for values whose ranges without
// padding would be `tight` (SharedZeroRanges with pad 0): each holds its
// tight range, is at most `slack` times as wide, and has its zero at the same
// height as the others.
bool SharedZeroRangesHold(const std::vector<QCPRange>& shown, const std::vector<QCPRange>& tight,
                          double slack);
