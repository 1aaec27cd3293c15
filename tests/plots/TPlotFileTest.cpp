// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of a plot as TPlotFile writes them: a PDF whose texts keep their
// size relative to the plot as on the screen (read back with pdftotext from
// poppler-utils), and a title line above the plot in PDF and PNG alike.
#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TPlotFile.h"

namespace {

const QString Line = QStringLiteral("m = 0.5 kg, k = 10 N/m, f = 0.1 N·s/m, F = 1 N");

// A plot of one sine with labelled axes and a legend, width × height pixels.
std::unique_ptr<QCustomPlot> SinePlot(int width, int height) {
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

TPdfPage ReadPdf(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) {
    ADD_FAILURE() << "pdftotext not found (Debian package poppler-utils, tools/install-deps)";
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

struct TSizeCase {
  const char* Name;
  int Width, Height;
};

void PrintTo(const TSizeCase& c, std::ostream* os) { *os << c.Name; }

class PlotFilePdfTest : public ::testing::TestWithParam<TSizeCase> {};

// The page has the plot's proportions; a tick label takes the same share of
// the page's height as it takes of the plot's on the screen (well under 5 %),
// and the title line stands above the plot.
TEST_P(PlotFilePdfTest, TextsKeepTheirSizeRelativeToThePlot) {
  const TSizeCase& c = GetParam();
  auto plot = SinePlot(c.Width, c.Height);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("wykres.pdf"));
  ASSERT_EQ(TPlotFile::WritePicture(*plot, path, QStringLiteral("Wykresy"), Line), QString());

  const TPdfPage page = ReadPdf(path);
  ASSERT_GT(page.Height, 0);
  EXPECT_NEAR(page.Width / page.Height, double(c.Width) / c.Height, 0.01);

  const double onScreen =
      double(QFontMetricsF(plot->xAxis->tickLabelFont(), plot.get()).height()) / c.Height;
  // The top row of words is the title line; the numbers below it are tick
  // labels.
  double top = page.Height;
  for (const TWord& w : page.Words) top = std::min(top, w.Top);
  QStringList title;
  std::vector<double> ticks;
  static const QRegularExpression number(QStringLiteral(R"(^[-−]?\d+([.,]\d+)?$)"));
  for (const TWord& w : page.Words) {
    if (w.Top < top + 1)
      title.append(w.Text);
    else if (number.match(w.Text).hasMatch())
      ticks.push_back((w.Bottom - w.Top) / page.Height);
  }
  EXPECT_EQ(title.join(QLatin1Char(' ')), Line);
  ASSERT_GE(ticks.size(), 6u) << "tick labels found";
  std::sort(ticks.begin(), ticks.end());
  const double tick = ticks[ticks.size() / 2];
  EXPECT_LT(tick, 0.05);
  EXPECT_NEAR(tick / onScreen, 1.0, 0.25) << "PDF " << tick << ", screen " << onScreen;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlotFilePdfTest,
                         ::testing::Values(TSizeCase{"Small", 400, 300},
                                           TSizeCase{"GraphsWindow", 640, 452},
                                           TSizeCase{"Wide", 1200, 500}),
                         [](const ::testing::TestParamInfo<TSizeCase>& info) {
                           return std::string(info.param.Name);
                         });

// The PNG is as large as the plot on the screen; its title line is drawn
// centred in a band above the plot and kept as the picture's description.
TEST(PlotFilePng, HasTheTitleLineAboveThePlot) {
  auto plot = SinePlot(640, 452);
  QTemporaryDir dir;
  const struct {
    const char* Case;
    QString TitleLine;
  } cases[] = {{"WithTitleLine", Line}, {"Without", QString()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const QString path = dir.filePath(QString::fromLatin1(c.Case) + QStringLiteral(".png"));
    ASSERT_EQ(TPlotFile::WritePicture(*plot, path, QStringLiteral("Wykresy"), c.TitleLine),
              QString());
    const QImage image(path);
    ASSERT_EQ(image.size(), plot->size());
    EXPECT_EQ(image.text(QStringLiteral("Title")), QStringLiteral("Wykresy"));
    EXPECT_EQ(image.text(QStringLiteral("Description")), c.TitleLine);

    // The dark pixels of the band the title line takes.
    const QFontMetrics metrics(plot->font(), plot.get());
    int left = image.width(), right = -1;
    for (int y = 0; y < metrics.height() + 6; ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    if (c.TitleLine.isEmpty()) continue;
    const int advance = metrics.horizontalAdvance(c.TitleLine);
    EXPECT_NEAR(right - left + 1, advance, advance * 0.1);
    EXPECT_NEAR((left + right) / 2.0, image.width() / 2.0, 4);
  }
}

}  // namespace
