// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG picture of a plot: a size of its own, whatever the plot's size on the
// screen, with the title line above the plot.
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

// The PNG is 1800 pixels across, in the proportions of an A5 landscape page
// and marked to print as wide as one, for a plot of any size on the screen
// (a strip too); its title line is drawn centred in a band above the plot,
// in the plot's font at twice its size on the screen, and kept as the
// picture's description.
TEST(PlotFilePngTest, SizeOfItsOwnWithTheTitleLineAboveThePlot) {
  QTemporaryDir dir;
  const struct {
    const char* Case;
    QSize Plot;
    QString TitleLine;
  } cases[] = {{"WithTitleLine", {640, 452}, Line},
               {"Without", {640, 452}, QString()},
               {"Squeezed", {656, 138}, Line}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    auto plot = SinePlot(c.Plot.width(), c.Plot.height());
    const QRect onScreen = plot->axisRect()->rect();
    const QString path = dir.filePath(QString::fromLatin1(c.Case) + QStringLiteral(".png"));
    ASSERT_EQ(TPlotFile::WritePicture(*plot, path, QStringLiteral("Wykresy"), c.TitleLine),
              QString());
    EXPECT_EQ(plot->axisRect()->rect(), onScreen);
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(1800, 1270));
    EXPECT_NEAR(image.width() * 1000.0 / image.dotsPerMeterX(), 210, 1) << "printed width, mm";
    EXPECT_EQ(image.text(QStringLiteral("Title")), QStringLiteral("Wykresy"));
    EXPECT_EQ(image.text(QStringLiteral("Description")), c.TitleLine);

    // The dark pixels of the band the title line takes.
    const QFontMetrics metrics(plot->font(), plot.get());
    int left = image.width(), right = -1;
    for (int y = 0; y < 2 * (metrics.height() + 6); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    if (c.TitleLine.isEmpty()) continue;
    const int advance = 2 * metrics.horizontalAdvance(c.TitleLine);
    EXPECT_NEAR(right - left + 1, advance, advance * 0.1);
    EXPECT_NEAR((left + right) / 2.0, image.width() / 2.0, 8);
  }
}

// The picture smooths every line and draws it through all its points; the
// plot on the screen keeps drawing its own way, as fast as it did.
TEST(PlotFilePngTest, TheScreensWayOfDrawingComesBack) {
  auto plot = SinePlot(640, 452);
  plot->setNotAntialiasedElements(QCP::aePlottables);
  ASSERT_TRUE(plot->graph(0)->adaptiveSampling());
  QTemporaryDir dir;
  ASSERT_EQ(TPlotFile::WritePicture(*plot, dir.filePath(QStringLiteral("x.png")),
                                    QStringLiteral("Wykresy"), Line),
            QString());
  EXPECT_EQ(plot->notAntialiasedElements(), QCP::AntialiasedElements(QCP::aePlottables));
  EXPECT_EQ(plot->antialiasedElements(), QCP::AntialiasedElements(QCP::aeNone));
  EXPECT_TRUE(plot->graph(0)->adaptiveSampling());
}

}  // namespace
