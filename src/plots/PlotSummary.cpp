// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotSummary.h"

#include <qcustomplot.h>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

// Uses the application's default locale: 21.5 reads "21,5" in Polish, and 123456 turns to exponent
// form.
QString Number(double value) { return QLocale().toString(value, 'g', 4); }

}  // namespace

QString PlotSummary(QCustomPlot& plot) {
  QStringList parts;
  // The time or frequency below first, then the values.
  const QCPAxis::AxisType sides[] = {QCPAxis::atBottom, QCPAxis::atTop, QCPAxis::atLeft,
                                     QCPAxis::atRight};
  for (QCPAxisRect* rect : plot.axisRects()) {
    for (const QCPAxis::AxisType side : sides) {
      for (QCPAxis* axis : rect->axes(side)) {
        // An axis without a label has no name to tell it by.
        if (!axis->visible() || axis->label().isEmpty()) continue;
        const QCPRange range = axis->range();
        parts << QCoreApplication::translate("PlotSummary", "%1: od %2 do %3")
                     .arg(axis->label(), Number(range.lower), Number(range.upper));
      }
    }
  }
  for (int i = 0; i < plot.plottableCount(); ++i) {
    QCPAbstractPlottable* line = plot.plottable(i);
    if (!line->visible() || line->name().isEmpty()) continue;
    // Null for a plottable whose data is not one-dimensional; such a one is left out.
    QCPPlottableInterface1D* points = line->interface1D();
    if (points == nullptr) continue;
    const int count = points->dataCount();
    // Must come before the reading below, where an empty line would give the index -1.
    if (count == 0) {
      parts << QCoreApplication::translate("PlotSummary", "%1 — brak danych").arg(line->name());
      continue;
    }
    // The last point in the order the data is sorted by; for a graph, the one with the largest
    // key.
    parts << QCoreApplication::translate("PlotSummary", "%1 — punktów: %2, ostatni: (%3; %4)")
                 .arg(line->name(), QLocale().toString(count),
                      Number(points->dataMainKey(count - 1)),
                      Number(points->dataMainValue(count - 1)));
  }
  // With nothing to tell, the result is an empty string.
  return parts.join(QStringLiteral("; "));
}
