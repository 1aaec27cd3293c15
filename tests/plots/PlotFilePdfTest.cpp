// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF picture of a plot keeps its texts' size relative to the plot as on
// the screen (read back with pdftotext from poppler-utils), with the title
// line above the plot.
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

#include "PlotFileTestSupport.h"

namespace {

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

}  // namespace
