// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF picture of a plot has a page of its own, A5 landscape, whatever the
// plot's size on the screen, with texts of one size on it (read back with
// pdftotext from poppler-utils) and the title line above the plot.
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

struct TSizeCase {
  const char* Name;
  int Width, Height;
};

void PrintTo(const TSizeCase& c, std::ostream* os) { *os << c.Name; }

class PlotFilePdfTest : public ::testing::TestWithParam<TSizeCase> {};

// The page is A5 landscape (595 × 420 points) for every plot, even one
// squeezed into a strip; a tick label takes the same share of the page's
// height as of the picture's layout (the plot's font on 900 pixels across),
// some 1/45 of it with the usual screen font; the title line stands above;
// the plot on the screen is laid out as it was.
TEST_P(PlotFilePdfTest, PageOfItsOwnWithTextsOfOneSize) {
  const TSizeCase& c = GetParam();
  auto plot = SinePlot(c.Width, c.Height);
  const QRect onScreen = plot->axisRect()->rect();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("wykres.pdf"));
  ASSERT_EQ(TPlotFile::WritePicture(*plot, path, QStringLiteral("Wykresy"), Line), QString());
  EXPECT_EQ(plot->axisRect()->rect(), onScreen);

  const TPdfPage page = ReadPdf(path);
  EXPECT_NEAR(page.Width, 595, 1.0);
  EXPECT_NEAR(page.Height, 420, 1.0);
  ASSERT_GT(page.Height, 0);

  const double layoutHeight = 900.0 * page.Height / page.Width;
  const double expected =
      double(QFontMetricsF(plot->xAxis->tickLabelFont(), plot.get()).height()) / layoutHeight;
  // The top row of words is the title line.
  double top = page.Height;
  for (const TWord& w : page.Words) top = std::min(top, w.Top);
  QStringList title;
  for (const TWord& w : page.Words)
    if (w.Top < top + 1) title.append(w.Text);
  EXPECT_EQ(title.join(QLatin1Char(' ')), Line);
  const double tick = TickLabelShare(page);
  EXPECT_GT(tick, 0.015);
  EXPECT_LT(tick, 0.04);
  EXPECT_NEAR(tick / expected, 1.0, 0.2) << "PDF " << tick << ", layout " << expected;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PlotFilePdfTest,
    ::testing::Values(TSizeCase{"Small", 400, 300}, TSizeCase{"GraphsWindow", 640, 452},
                      TSizeCase{"Wide", 1200, 500}, TSizeCase{"Squeezed", 656, 138}),
    [](const ::testing::TestParamInfo<TSizeCase>& info) { return std::string(info.param.Name); });

}  // namespace
