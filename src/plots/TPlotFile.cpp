// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPlotFile.h"

#include <qcustomplot.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "FileFailureReason.h"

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

QString TPlotFile::WritePicture(QCustomPlot& plot, const QString& path, const QString& title) {
  const int width = std::max(plot.width(), 1);
  const int height = std::max(plot.height(), 1);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return FileFailureReason(path, file);
  bool drawn = false;
  if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Wavorin"));
    writer.setTitle(title);
    writer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QCPPainter painter;
    if (painter.begin(&writer)) {
      painter.setMode(QCPPainter::pmVectorized);
      painter.setMode(QCPPainter::pmNoCaching);
      painter.setWindow(0, 0, width, height);
      plot.toPainter(&painter, width, height);
      drawn = painter.end();
    }
  } else {
    drawn = plot.toPixmap(width, height).save(&file, "PNG");
  }
  if (!drawn) {
    file.cancelWriting();
    return QCoreApplication::translate("TPlotFile", "nie udało się utworzyć obrazu");
  }
  if (!file.commit()) return FileFailureReason(path, file);
  return {};
}
