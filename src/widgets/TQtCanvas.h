// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBitmap>
#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <map>
#include <vector>

#include "TCanvas.h"

class QPainter;

// The drawing surface on a QPainter, for any QPaintDevice.
//
// The canvas keeps its pen, brush and current position itself, so they
// survive from one paint to the next; a painter is attached only while a
// paint runs. While no painter is attached the drawing calls only update the
// state (LineTo still moves the current position). A new canvas has a black
// solid pen of width 1, a white solid brush and the position (0, 0).
//
// Pixel rules (drawing is never antialiased):
// - A line of pen width 0 or 1 is one pixel wide and leaves out its end
//   pixel (a cosmetic pen with flat caps).
// - Coordinates and widths are in the layout's pixels: on a device with a
//   pixel ratio above 1 (a high-density screen) every pixel above covers
//   ratio x ratio device pixels, one-pixel lines included, and nothing is
//   antialiased.
// - A wider line is a band of the pen's width centred on the line, with round
//   ends, as wide geometric pens draw: it covers both end points. A
//   horizontal line of width 2 from (x1, y) to (x2, y), x1 < x2, covers
//   columns x1 - 1 .. x2 and rows y - 1 .. y.
// - A line whose end is its start draws nothing, whatever the width.
// - Rectangle(x1, y1, x2, y2) covers columns x1 .. x2 - 1 and rows
//   y1 .. y2 - 1 (corners in either order). The outline, w = max(pen width, 1)
//   pixels wide, is filled in the pen colour and the area inside it in the
//   brush colour (left alone with a clear brush). With the inside-frame style
//   the outline lies inside the area. With the solid style it is centred on
//   the area's border pixels: the covered area grows by w / 2 on the left and
//   top and by (w - 1) / 2 on the right and bottom.
// - The pen style and the brush colour do not affect lines.
// - Colours: TColor has red in the low byte; the high byte is ignored.
//
// Consecutive wide lines form a polyline that is drawn when something else
// is drawn or the painter is detached. A long polyline (a spring's coils) is
// stroked once into a one-bit mask kept for the same pen and points, and
// later drawn from that mask: the same pixels at a fraction of the cost.
class TQtCanvas : public TCanvas {
 public:
  TQtCanvas();

  // Draws through painter from now on; nullptr detaches (drawing what is
  // still pending first). The canvas sets the painter's pen, brush and
  // render hints as it draws.
  void Attach(QPainter* painter);

  void SetPenColor(TColor color) override;
  void SetPenWidth(int width) override;
  int PenWidth() const override;
  void SetPenStyle(TPenStyle style) override;
  void SetBrushColor(TColor color) override;
  void SetBrushStyle(TBrushStyle style) override;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;

  // The Qt colour of a TColor.
  static QColor ToQColor(TColor color);

 private:
  // Polylines of at least this many segments are drawn from a stored mask.
  static constexpr int StoredPolylineSegments = 16;
  // Polylines reaching further than this, in pixels, are drawn directly.
  static constexpr int StoredPolylineSide = 4096;
  // Masks kept at most; all are dropped when there would be more.
  static constexpr std::size_t StoredPolylineLimit = 512;

  void DrawWideLines(QPainter& painter, const QPolygon& points, TColor color, int width) const;
  void FlushPolyline();

  QPainter* FPainter = nullptr;
  QPolygon FPolyline;  // pending wide lines: the points, in drawing order
  TColor FPolylineColor = 0;
  int FPolylineWidth = 0;
  // Stored masks by pen colour, pen width and points; each with its place.
  std::map<std::vector<int>, std::pair<QPoint, QBitmap>> FStoredPolylines;
  TColor FPenColor;
  int FPenWidth;
  TPenStyle FPenStyle;
  TColor FBrushColor;
  TBrushStyle FBrushStyle;
  QPoint FPosition;
};
