// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QList>
#include <QPoint>

// A container of movable tool-bar bands. Each child widget is a band; the
// bar draws a grip at the left of every band, and dragging the grip moves the
// band freely (rows are not snapped) within the bar.
class TControlBar : public QFrame {
  Q_OBJECT

 public:
  explicit TControlBar(QWidget* parent = nullptr);

  // Width of the grip left of each band, in pixels.
  static constexpr int GripWidth = 8;

  // The bands' places, in child order, to keep between runs; Restore takes
  // back what Layout gave (places that no longer fit are left as they are).
  QList<QPoint> Layout() const;
  void RestoreLayout(const QList<QPoint>& places);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QWidget* BandAtGrip(const QPoint& pos) const;

  QWidget* FDragged = nullptr;  // band being moved, or none
  QPoint FDragOffset;           // press position relative to the band's corner
};
