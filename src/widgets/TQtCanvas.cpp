// SPDX-License-Identifier: GPL-3.0-or-later
#include "TQtCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Rectangles are clamped to this range before they reach Qt, so that their
// sizes fit an int; anything beyond it is off every device anyway.
constexpr std::int64_t CoordinateLimit = std::int64_t{1} << 28;

int ClampCoordinate(std::int64_t value) {
  return static_cast<int>(std::clamp(value, -CoordinateLimit, CoordinateLimit));
}

struct TSpan {
  std::int64_t Left, Top, Right, Bottom;  // right and bottom excluded

  bool IsEmpty() const { return Left >= Right || Top >= Bottom; }
  TSpan Shrunk(std::int64_t by) const { return {Left + by, Top + by, Right - by, Bottom - by}; }
};

void Fill(QPainter& painter, const TSpan& span, const QColor& color) {
  if (span.IsEmpty()) return;
  const int left = ClampCoordinate(span.Left);
  const int top = ClampCoordinate(span.Top);
  const int right = ClampCoordinate(span.Right);
  const int bottom = ClampCoordinate(span.Bottom);
  if (left >= right || top >= bottom) return;
  painter.fillRect(QRect(left, top, right - left, bottom - top), color);
}

}  // namespace

TQtCanvas::TQtCanvas()
    : FPenColor(clBlack),
      FPenWidth(1),
      FPenStyle(TPenStyle::psSolid),
      FBrushColor(0xFFFFFF),
      FBrushStyle(TBrushStyle::bsSolid),
      FPosition(0, 0) {}

void TQtCanvas::Attach(QPainter* painter) {
  FlushPolyline();
  FPainter = painter;
}

// Each segment is a band of the pen's width with round ends, drawn on its
// own, so that the pixels are those of single lines.
void TQtCanvas::DrawWideLines(QPainter& painter, const QPolygon& points, TColor color,
                              int width) const {
  QPen pen(ToQColor(color));
  pen.setStyle(Qt::SolidLine);
  pen.setWidth(width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(pen);
  for (qsizetype i = 1; i < points.size(); ++i) painter.drawLine(points[i - 1], points[i]);
}

void TQtCanvas::FlushPolyline() {
  if (FPolyline.size() < 2 || FPainter == nullptr) {
    FPolyline.clear();
    return;
  }
  const QPolygon points = std::exchange(FPolyline, QPolygon());
  const QRect reach = points.boundingRect();
  if (points.size() - 1 < StoredPolylineSegments || reach.width() > StoredPolylineSide ||
      reach.height() > StoredPolylineSide) {
    DrawWideLines(*FPainter, points, FPolylineColor, FPolylineWidth);
    return;
  }
  std::vector<int> key{static_cast<int>(FPolylineColor & 0xFFFFFFu), FPolylineWidth};
  key.reserve(2 + 2 * static_cast<std::size_t>(points.size()));
  for (const QPoint& point : points) {
    key.push_back(point.x());
    key.push_back(point.y());
  }
  auto stored = FStoredPolylines.find(key);
  if (stored == FStoredPolylines.end()) {
    // Stroked once, shifted by whole pixels, which moves the pixels alone.
    const QRect bounds =
        reach.adjusted(-FPolylineWidth, -FPolylineWidth, FPolylineWidth, FPolylineWidth);
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      DrawWideLines(painter, points.translated(-bounds.topLeft()), FPolylineColor, FPolylineWidth);
    }
    if (FStoredPolylines.size() >= StoredPolylineLimit) FStoredPolylines.clear();
    stored =
        FStoredPolylines
            .emplace(std::move(key),
                     std::make_pair(bounds.topLeft(), QBitmap::fromImage(image.createAlphaMask())))
            .first;
  }
  // A bitmap is drawn in the pen's colour where its bits are set.
  FPainter->setPen(ToQColor(FPolylineColor));
  FPainter->drawPixmap(stored->second.first, stored->second.second);
}

void TQtCanvas::SetPenColor(TColor color) { FPenColor = color; }

void TQtCanvas::SetPenWidth(int width) {
  if (width >= 0) FPenWidth = width;
}

int TQtCanvas::PenWidth() const { return FPenWidth; }

void TQtCanvas::SetPenStyle(TPenStyle style) { FPenStyle = style; }

void TQtCanvas::SetBrushColor(TColor color) { FBrushColor = color; }

void TQtCanvas::SetBrushStyle(TBrushStyle style) { FBrushStyle = style; }

void TQtCanvas::MoveTo(int x, int y) { FPosition = QPoint(x, y); }

void TQtCanvas::LineTo(int x, int y) {
  const QPoint from = FPosition;
  const QPoint to(x, y);
  FPosition = to;
  if (FPainter == nullptr || from == to) return;

  if (FPenWidth > 1) {
    // Continues the pending polyline when it ends here with the same pen.
    const bool continues = !FPolyline.isEmpty() && FPolyline.last() == from &&
                           FPolylineColor == FPenColor && FPolylineWidth == FPenWidth;
    if (!continues) {
      FlushPolyline();
      FPolyline.append(from);
      FPolylineColor = FPenColor;
      FPolylineWidth = FPenWidth;
    }
    FPolyline.append(to);
    return;
  }
  FlushPolyline();

  QPen pen(ToQColor(FPenColor));
  pen.setStyle(Qt::SolidLine);
  FPainter->setRenderHint(QPainter::Antialiasing, false);

  // A one-pixel line has one pixel per column (or per row, when it is
  // steeper than 45 degrees). Qt's flat cap leaves out the pixel at the
  // larger coordinate whichever way the line runs, so the line is drawn with
  // both ends and the column (row) of its end point is clipped away.
  pen.setWidth(0);
  pen.setCapStyle(Qt::SquareCap);
  const std::int64_t dx = std::int64_t{to.x()} - from.x();
  const std::int64_t dy = std::int64_t{to.y()} - from.y();
  const int limit = ClampCoordinate(CoordinateLimit);
  QRect keep(QPoint(-limit, -limit), QPoint(limit, limit));
  if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) {
    if (dx > 0) {
      keep.setRight(ClampCoordinate(std::int64_t{to.x()} - 1));
    } else {
      keep.setLeft(ClampCoordinate(std::int64_t{to.x()} + 1));
    }
  } else if (dy > 0) {
    keep.setBottom(ClampCoordinate(std::int64_t{to.y()} - 1));
  } else {
    keep.setTop(ClampCoordinate(std::int64_t{to.y()} + 1));
  }
  const bool dense = FPainter->device() != nullptr && FPainter->device()->devicePixelRatioF() > 1.0;
  if (dense && (dx == 0 || dy == 0)) {
    // On a denser screen the line stays one pixel of the layout wide, not
    // one pixel of the device. A level or upright line is exactly the pixels
    // from its start up to, not including, its end.
    const std::int64_t x1 = std::min<std::int64_t>(from.x(), to.x() + (dx < 0 ? 1 : 0));
    const std::int64_t y1 = std::min<std::int64_t>(from.y(), to.y() + (dy < 0 ? 1 : 0));
    const std::int64_t x2 = dx == 0 ? x1 + 1 : std::max<std::int64_t>(from.x() + 1, to.x());
    const std::int64_t y2 = dy == 0 ? y1 + 1 : std::max<std::int64_t>(from.y() + 1, to.y());
    Fill(*FPainter, {x1, y1, x2, y2}, pen.color());
    return;
  }
  FPainter->save();
  FPainter->setClipRect(keep, Qt::IntersectClip);
  if (dense) {
    // A slanted line: a band of width 1 through the pixels' centres, whose
    // square caps reach the outer edges of the end pixels.
    pen.setWidthF(1.0);
    FPainter->translate(0.5, 0.5);
  }
  FPainter->setPen(pen);
  FPainter->drawLine(from, to);
  FPainter->restore();
}

void TQtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (FPainter == nullptr) return;
  FlushPolyline();
  TSpan outer{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  if (outer.IsEmpty()) return;

  const std::int64_t w = std::max(FPenWidth, 1);
  if (FPenStyle == TPenStyle::psSolid) {
    outer.Left -= w / 2;
    outer.Top -= w / 2;
    outer.Right += (w - 1) / 2;
    outer.Bottom += (w - 1) / 2;
  }
  const TSpan inner = outer.Shrunk(w);
  const QColor penColor = ToQColor(FPenColor);

  if (FBrushStyle == TBrushStyle::bsSolid) {
    Fill(*FPainter, outer, penColor);
    Fill(*FPainter, inner, ToQColor(FBrushColor));
    return;
  }
  if (inner.IsEmpty()) {
    Fill(*FPainter, outer, penColor);
    return;
  }
  Fill(*FPainter, {outer.Left, outer.Top, outer.Right, inner.Top}, penColor);
  Fill(*FPainter, {outer.Left, inner.Bottom, outer.Right, outer.Bottom}, penColor);
  Fill(*FPainter, {outer.Left, inner.Top, inner.Left, inner.Bottom}, penColor);
  Fill(*FPainter, {inner.Right, inner.Top, outer.Right, inner.Bottom}, penColor);
}

QColor TQtCanvas::ToQColor(TColor color) {
  return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                static_cast<int>((color >> 16) & 0xFFu));
}
