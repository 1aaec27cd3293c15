// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPlotFile.h"

#include <qcustomplot.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPixmap>
#include <QSaveFile>
#include <algorithm>

#include "FileFailureReason.h"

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

}  // namespace

QString TPlotFile::WriteBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return FileFailureReason(path, file);
  if (file.write(bytes) != bytes.size()) {
    const QString reason = FileFailureReason(path, file);
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return FileFailureReason(path, file);
  return {};
}

QString TPlotFile::WritePicture(QCustomPlot& plot, const QString& path, const QString& title,
                                const QString& titleLine) {
  const int width = std::max(plot.width(), 1);
  const int height = std::max(plot.height(), 1);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return FileFailureReason(path, file);
  bool drawn = false;
  if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
    // One unit of the page is one pixel of the screen, and a font of a given
    // point size takes as many units as it takes pixels there.
    const int dpi = std::max(plot.logicalDpiY(), 1);
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Wavorin"));
    writer.setTitle(title);
    writer.setResolution(dpi);
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(width * 72.0 / dpi, height * 72.0 / dpi),
                                               QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QCPPainter painter;
    if (painter.begin(&writer)) {
      painter.setMode(QCPPainter::pmVectorized);
      painter.setMode(QCPPainter::pmNoCaching);
      // Hairlines would be drawn as thin as the viewer can: one pixel wide
      // lines stay one pixel of the plot wide instead.
      painter.setMode(QCPPainter::pmNonCosmetic);
      DrawPicture(plot, painter, width, height, titleLine);
      drawn = painter.end();
    }
  } else {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    QCPPainter painter;
    if (painter.begin(&pixmap)) {
      painter.setMode(QCPPainter::pmNoCaching);
      DrawPicture(plot, painter, width, height, titleLine);
      painter.end();
      QImage image = pixmap.toImage();
      image.setText(QStringLiteral("Title"), title);
      if (!titleLine.isEmpty()) image.setText(QStringLiteral("Description"), titleLine);
      drawn = image.save(&file, "PNG");
    }
  }
  // The layout was fitted to the picture; the screen's is fitted again.
  plot.replot(QCustomPlot::rpRefreshHint);
  if (!drawn) {
    file.cancelWriting();
    return QCoreApplication::translate("TPlotFile", "nie udało się utworzyć obrazu");
  }
  if (!file.commit()) return FileFailureReason(path, file);
  return {};
}
