// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <qcustomplot.h>
#include <QString>
#include <memory>

// The title line the pictures of the tests carry.
inline const QString Line = QStringLiteral("m = 0.5 kg, k = 10 N/m, f = 0.1 N·s/m, F = 1 N");

// A plot of one sine with labelled axes and a legend, width × height pixels.
inline std::unique_ptr<QCustomPlot> SinePlot(int width, int height) {
  auto plot = std::make_unique<QCustomPlot>();
  plot->resize(width, height);
  QCPGraph* graph = plot->addGraph();
  graph->setName(QStringLiteral("położenie x"));
  QVector<double> t, x;
  for (int i = 0; i <= 200; ++i) {
    t.append(i * 0.1);
    x.append(2 * std::sin(i * 0.1));
  }
  graph->setData(t, x);
  plot->xAxis->setLabel(QStringLiteral("czas t [s]"));
  plot->yAxis->setLabel(QStringLiteral("położenie x [m]"));
  plot->xAxis->setRange(0, 20);
  plot->yAxis->setRange(-2.5, 2.5);
  plot->legend->setVisible(true);
  plot->replot();
  return plot;
}
