// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QCustomPlot;

// Files written from the plot windows: the data as text and a plot as a
// picture. Both are written whole or not at all by TFileWriter (a picture is
// made in memory first), so a failed write leaves no partial file and an
// earlier file of that name as it was.
class TPlotFile {
 public:
  // Writes `bytes` to `path`. Returns an empty string, or why it failed
  // (FileFailureReason).
  static QString WriteBytes(const QString& path, const QByteArray& bytes);

  // Writes `plot` to `path` as a picture of a size and proportions of its
  // own, whatever the plot's size on the screen: an A5 landscape page (the
  // plot laid out on 900 pixels of the screen across, or as many as its
  // legends need, and scaled to the page), with `titleLine` (when not empty)
  // centred above the plot in the plot's font, wrapped if it is wider than
  // the page; the plot takes the rest of the height. A name ending in ".pdf"
  // (any case) gives a PDF page drawn in vectors, with `title` as the
  // document's title; any other name a PNG of twice as many pixels (1800
  // across), which prints as wide as the page, with `title` and `titleLine`
  // as its "Title" and "Description" texts. The plot on the screen is laid
  // out and drawn again as it was. Returns an empty string, or why it failed.
  static QString WritePicture(QCustomPlot& plot, const QString& path, const QString& title,
                              const QString& titleLine);
};
