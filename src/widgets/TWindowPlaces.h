// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QSettings;
class QWidget;

// Where the windows beside the main one open, and what is remembered of them
// between runs (QSettings under the organisation and application names):
// each window's place and size by its object name, and the folder of the
// last file saved.
class TWindowPlaces {
 public:
  // Puts `window` where it was last time, when that is still fully on the
  // screen that `main` is on; otherwise beside `main` (right of it, else left
  // of it, else below it), fully on that screen and over as little of `main`
  // as there is room for. From then on its place and size are remembered
  // each time it is hidden.
  static void Place(QWidget* window, const QWidget* main);

  // The frame rectangle of a window of `size` (frame included, at least
  // `minimum`) beside `main` (frame rectangle) within `screen` (available
  // area): right of it, left of it or below it at full size where there is
  // room, else on the side with room for it made smaller, down to `minimum`;
  // else fully on the screen, over as little of `main` as can be.
  static QRect Beside(const QRect& main, const QSize& size, const QSize& minimum,
                      const QRect& screen);

  // The folder of the last file saved, or the user's documents folder.
  static QString LastFolder();
  static void SetLastFolder(const QString& folder);
};
