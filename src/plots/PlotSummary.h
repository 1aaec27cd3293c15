// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QCustomPlot;

// What a plot shows, told in words for a screen reader (the plot's
// accessibleDescription): each axis in view that has a label, with its range
// ("czas t [s]: od 0 do 22"), then each line or set of points in view that
// has a name, with its number of points and its last point ("położenie x —
// punktów: 2001, ostatni: (21,5; 0,3127)"), or that it has none yet.
// Numbers to four significant digits in the user's locale. Parts are
// separated by "; ". Looks at no more than the last point of each line, so
// that it can be told again on every redraw.
QString PlotSummary(QCustomPlot& plot);
