// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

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

// A word of a PDF page as pdftotext -bbox gives it, in points from the top.
struct TWord {
  QString Text;
  double Top, Bottom;
};

struct TPdfPage {
  double Width = 0, Height = 0;
  std::vector<TWord> Words;
};

inline TPdfPage ReadPdf(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) {
    ADD_FAILURE() << "pdftotext not found (Debian package poppler-utils, scripts/install-deps)";
    return {};
  }
  QProcess process;
  process.start(tool, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  TPdfPage page;
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re"))
          .match(html);
  if (size.hasMatch()) {
    page.Width = size.captured(1).toDouble();
    page.Height = size.captured(2).toDouble();
  }
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString text = m.captured(3);
    for (const auto& [entity, plain] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
      text.replace(QLatin1String(entity), QLatin1String(plain));
    page.Words.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble()});
  }
  return page;
}

// The tick labels' height as a share of the page's: the median height of
// the numbers below the page's top row of words (the title line).
inline double TickLabelShare(const TPdfPage& page) {
  double top = page.Height;
  for (const TWord& w : page.Words) top = std::min(top, w.Top);
  std::vector<double> ticks;
  static const QRegularExpression number(QStringLiteral(R"(^[-−]?\d+([.,]\d+)?$)"));
  for (const TWord& w : page.Words)
    if (w.Top >= top + 1 && number.match(w.Text).hasMatch())
      ticks.push_back((w.Bottom - w.Top) / page.Height);
  if (ticks.size() < 6 || page.Height <= 0) return 0;
  std::sort(ticks.begin(), ticks.end());
  return ticks[ticks.size() / 2];
}
