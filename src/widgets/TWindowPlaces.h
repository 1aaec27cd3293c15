// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// Where the main window and the windows beside it open, and what is
// remembered of them between runs (QSettings under the organisation and
// application names): each window's place and size by its object name, and
// the folder of the last file saved.
class TWindowPlaces {
 public:
  // Puts the main window at `designed` (its frame's top-left corner), or,
  // when other runs of the program are already open, Offset pixels further
  // right and down for each (TInstanceSlot), so that it does not open
  // exactly over another. Call it once, before the window is shown.
  static void PlaceMain(QWidget* main, const QPoint& designed);

  // Puts `window` where it was last time, when that is still fully on the
  // screen that `main` is on and over neither `main` nor another of the
  // program's windows in view; otherwise beside `main` by TWindowPlacement,
  // fully on that screen, covering neither. The first time a window needs
  // more room than there is beside `main`, `main` moves into the screen's
  // top-left corner, unless it has been moved since it opened (once a run).
  // From then on `window`'s place and size are remembered each time it is
  // hidden.
  static void Place(QWidget* window, QWidget* main);

  // The folder of the last file saved, or the user's documents folder.
  static QString LastFolder();
  static void SetLastFolder(const QString& folder);
};
