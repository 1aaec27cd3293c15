// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QCustomPlot;

// Files written from the plot windows: the data as text and a plot as a
// picture. Both go through a QSaveFile, so a failed write leaves no partial
// file and an earlier file of that name as it was.
class TPlotFile {
 public:
  // Writes `bytes` to `path`. Returns an empty string, or why it failed.
  static QString WriteBytes(const QString& path, const QByteArray& bytes);

  // Writes `plot` at its size on the screen to `path`: a PDF page of that
  // size in points when the name ends in ".pdf" (any case), with `title` as
  // the document's title, or else a PNG. Returns an empty string, or why it
  // failed.
  static QString WritePicture(QCustomPlot& plot, const QString& path, const QString& title);
};
