// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window beside the main one goes, worked out from rectangles alone
// (screen pixels, frames as the window manager draws them around the client
// areas), so that every case can be tried without a screen.
//
// A window goes where it lies fully on the screen and covers neither the main
// window nor the program's other windows in view, at its preferred size where
// there is room for it, else as large as the room allows but not below its
// minimum; among equal places first right of the main window, then below,
// left and above it, as near to it as can be. Where the main window may move
// and the window does not get its preferred size beside it where it stands,
// the main window moves into the screen's top-left corner if the window then
// gets a better place. With no free room anywhere the window still lies
// fully on the screen (as far as it fits): over as little of the main window
// as can be, then over as little of the other windows, at the largest size
// that costs no more.
class TWindowPlacement {
 public:
  // Room kept between the windows, in pixels.
  static constexpr int Gap = 8;

  struct TRequest {
    QRect Screen;         // the screen's available area (no panels)
    QRect Main;           // the main window's frame
    QList<QRect> Others;  // the frames of the program's other windows in view
    QSize Preferred;      // the window's client area as it would like it
    QSize Minimum;        // the least client area it can do with
    QMargins Frame;       // the frame around a client area (title bar, borders)
    bool MainMayMove = false;
  };

  struct TPlace {
    QRect Window;  // the window's frame
    QRect Main;    // the main window's frame, moved or as it was
  };

  static TPlace Place(const TRequest& request);

  // Whether a window whose frame is `frame` may stay there: fully on the
  // screen and over neither the main window nor the other windows.
  static bool Fits(const QRect& frame, const TRequest& request);

  // The client area inside a frame, and the frame around a client area.
  static QRect Client(const QRect& frame, const QMargins& margins);
  static QRect Framed(const QRect& client, const QMargins& margins);

  // The top-left corner of the main window of the `slot`-th program running
  // at the same time (0: the first): `designed` for the first, each next one
  // Offset pixels further right and down, so that none opens exactly over
  // another, and moved back onto `screen` where its frame (`size`) would
  // leave it.
  static constexpr int Offset = 32;
  static QPoint StartPlace(const QPoint& designed, int slot, const QSize& size,
                           const QRect& screen);
};
