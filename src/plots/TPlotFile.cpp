// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPlotFile.h"

#include <qcustomplot.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPixmap>
#include <algorithm>
#include <string_view>
#include <vector>

#include "FileFailureReason.h"
#include "TFileWriter.h"

namespace {

// Room around the title line, in pixels.
constexpr int TitleMargin = 6;

// Draws `plot` on `painter`, whose device is width × height pixels: the
// title line (if any) at the top, the plot below it. The painter's
// transformation is left as it was.
void DrawPicture(QCustomPlot& plot, QCPPainter& painter, int width, int height,
                 const QString& titleLine) {
  int band = 0;
  if (!titleLine.isEmpty()) {
    painter.setFont(plot.font());
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QRect room(TitleMargin, TitleMargin, std::max(width - 2 * TitleMargin, 1), height);
    const QRect text = painter.fontMetrics().boundingRect(room, flags, titleLine);
    band = std::min(text.height() + 2 * TitleMargin, height / 2);
    painter.fillRect(QRect(0, 0, width, band), Qt::white);
    painter.setPen(QPen(Qt::black));
    painter.drawText(QRect(room.left(), room.top(), room.width(), band - TitleMargin), flags,
                     titleLine);
  }
  painter.save();
  painter.translate(0, band);
  plot.toPainter(&painter, width, height - band);
  painter.restore();
}

// A picture has a page of its own, whatever the plot's size on the screen:
// A5 landscape (210 × 148 mm). The plot is laid out on LayoutWidth pixels of
// the screen across (more if its legends and axes need more) and as many
// down as the page's proportions give, with its fonts at their size on the
// screen, so that texts and lines take the same share of the page in every
// picture (a line of the usual 9-point screen font, tick labels and title
// line alike, about 1/45 of its height). A PNG has PngScale pixels for each
// of those, and says that its width is the page's.
constexpr int LayoutWidth = 900;
constexpr int PngScale = 2;

QSizeF PageSize() { return QPageSize(QPageSize::A5).size(QPageSize::Point).transposed(); }

QSize LayoutSize(const QCustomPlot& plot) {
  const QSizeF page = PageSize();
  const int width = std::max(LayoutWidth, plot.plotLayout()->minimumOuterSizeHint().width());
  return {width, qRound(width * page.height() / page.width())};
}

// A PDF page of `plot` in `device`, drawn in vectors. Returns whether it was
// drawn.
bool DrawPdf(QCustomPlot& plot, QIODevice& device, const QString& title, const QString& titleLine) {
  // One unit of the page is one pixel of the screen, so that a font of a
  // given point size takes as many units as it takes pixels there; the
  // layout is then scaled to the page's width.
  const int dpi = std::max(plot.logicalDpiY(), 1);
  QPdfWriter writer(&device);
  writer.setCreator(QStringLiteral("Wavorin"));
  writer.setTitle(title);
  writer.setResolution(dpi);
  writer.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
  const QSize layout = LayoutSize(plot);
  const double scale = double(writer.width()) / layout.width();
  QCPPainter painter;
  if (!painter.begin(&writer)) return false;
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  // Hairlines would be drawn as thin as the viewer can: one pixel wide lines
  // stay one pixel of the plot wide instead.
  painter.setMode(QCPPainter::pmNonCosmetic);
  painter.scale(scale, scale);
  DrawPicture(plot, painter, layout.width(), qRound(writer.height() / scale), titleLine);
  return painter.end();
}

// A PNG of `plot` in `device`. Returns whether it was drawn.
bool DrawPng(QCustomPlot& plot, QIODevice& device, const QString& title, const QString& titleLine) {
  const QSize layout = LayoutSize(plot);
  QPixmap pixmap(layout * PngScale);
  pixmap.fill(Qt::white);
  QCPPainter painter;
  if (!painter.begin(&pixmap)) return false;
  painter.setMode(QCPPainter::pmNoCaching);
  // Lines as wide as their share of the picture.
  painter.setMode(QCPPainter::pmNonCosmetic);
  painter.scale(PngScale, PngScale);
  DrawPicture(plot, painter, layout.width(), layout.height(), titleLine);
  painter.end();
  QImage image = pixmap.toImage();
  // Printed, the picture is as wide as the page.
  const int dotsPerMetre = qRound(image.width() / (PageSize().width() / 72 * 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.setText(QStringLiteral("Title"), title);
  if (!titleLine.isEmpty()) image.setText(QStringLiteral("Description"), titleLine);
  return image.save(&device, "PNG");
}

}  // namespace

QString TPlotFile::WriteBytes(const QString& path, const QByteArray& bytes) {
  const int error = TFileWriter::Write(
      QFile::encodeName(path).toStdString(),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  return error == 0 ? QString() : FileFailureReason(path, error);
}

QString TPlotFile::WritePicture(QCustomPlot& plot, const QString& path, const QString& title,
                                const QString& titleLine) {
  // The picture is made in memory and then written like the data, so that a
  // picture too is saved whole or not at all.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  const bool pdf =
      QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
  // On paper every line is smoothed and drawn through all its points; the
  // screen draws some without smoothing, and thins the points out to one
  // pixel column each, which the larger picture would show as steps.
  const QCP::AntialiasedElements smoothed = plot.antialiasedElements();
  const QCP::AntialiasedElements rough = plot.notAntialiasedElements();
  plot.setNotAntialiasedElements(QCP::aeNone);
  plot.setAntialiasedElements(QCP::aeAll);
  std::vector<QCPGraph*> thinned;
  for (int i = 0; i < plot.graphCount(); ++i)
    if (plot.graph(i)->adaptiveSampling()) {
      thinned.push_back(plot.graph(i));
      plot.graph(i)->setAdaptiveSampling(false);
    }
  const bool drawn =
      buffer.open(QIODevice::WriteOnly) &&
      (pdf ? DrawPdf(plot, buffer, title, titleLine) : DrawPng(plot, buffer, title, titleLine));
  for (QCPGraph* graph : thinned) graph->setAdaptiveSampling(true);
  plot.setAntialiasedElements(smoothed);
  plot.setNotAntialiasedElements(rough);
  // The layout was fitted to the picture; the screen's is fitted again.
  plot.replot(QCustomPlot::rpRefreshHint);
  if (!drawn) return QCoreApplication::translate("TPlotFile", "nie udało się utworzyć obrazu");
  return WriteBytes(path, bytes);
}
