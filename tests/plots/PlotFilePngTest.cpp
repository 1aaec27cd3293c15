// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG picture of a plot: the plot's size on the screen, with the title line
// above the plot.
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

// The PNG is as large as the plot on the screen; its title line is drawn
// centred in a band above the plot and kept as the picture's description.
TEST(PlotFilePngTest, HasTheTitleLineAboveThePlot) {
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
