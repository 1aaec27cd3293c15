// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPlotFile.h"

#include <qcustomplot.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPixmap>
#include <algorithm>
#include <string_view>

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

// A PDF page of `plot` in `device`, drawn in vectors. One unit of the page is
// one pixel of the screen, and a font of a given point size takes as many
// units as it takes pixels there. Returns whether it was drawn.
bool DrawPdf(QCustomPlot& plot, QIODevice& device, int width, int height, const QString& title,
             const QString& titleLine) {
  const int dpi = std::max(plot.logicalDpiY(), 1);
  QPdfWriter writer(&device);
  writer.setCreator(QStringLiteral("Wavorin"));
  writer.setTitle(title);
  writer.setResolution(dpi);
  writer.setPageLayout(QPageLayout(QPageSize(QSizeF(width * 72.0 / dpi, height * 72.0 / dpi),
                                             QPageSize::Point, QString(), QPageSize::ExactMatch),
                                   QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QCPPainter painter;
  if (!painter.begin(&writer)) return false;
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  // Hairlines would be drawn as thin as the viewer can: one pixel wide lines
  // stay one pixel of the plot wide instead.
  painter.setMode(QCPPainter::pmNonCosmetic);
  DrawPicture(plot, painter, width, height, titleLine);
  return painter.end();
}

// A PNG of `plot` at the screen's pixels in `device`. Returns whether it was
// drawn.
bool DrawPng(QCustomPlot& plot, QIODevice& device, int width, int height, const QString& title,
             const QString& titleLine) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::white);
  QCPPainter painter;
  if (!painter.begin(&pixmap)) return false;
  painter.setMode(QCPPainter::pmNoCaching);
  DrawPicture(plot, painter, width, height, titleLine);
  painter.end();
  QImage image = pixmap.toImage();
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
  const int width = std::max(plot.width(), 1);
  const int height = std::max(plot.height(), 1);
  // The picture is made in memory and then written like the data, so that a
  // picture too is saved whole or not at all.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  const bool pdf =
      QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
  const bool drawn = buffer.open(QIODevice::WriteOnly) &&
                     (pdf ? DrawPdf(plot, buffer, width, height, title, titleLine)
                          : DrawPng(plot, buffer, width, height, title, titleLine));
  // The layout was fitted to the picture; the screen's is fitted again.
  plot.replot(QCustomPlot::rpRefreshHint);
  if (!drawn) return QCoreApplication::translate("TPlotFile", "nie udało się utworzyć obrazu");
  return WriteBytes(path, bytes);
}
