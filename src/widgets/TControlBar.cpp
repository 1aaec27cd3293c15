// SPDX-License-Identifier: GPL-3.0-or-later
#include "TControlBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

// Holds child widgets, the bands, that the user moves by a grip drawn to the left of each. The
// grips are the bar's own surface, so the bar paints them and gets their mouse events. A press on
// a grip sets FDragged, moves then shift that band, and the release clears it; without a dragged
// band the events go on to QFrame. Layout and RestoreLayout match positions to bands by child
// order alone.
TControlBar::TControlBar(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
}

QList<QPoint> TControlBar::Layout() const {
  QList<QPoint> places;
  for (const QWidget* band : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    places.append(band->pos());
  return places;
}

void TControlBar::RestoreLayout(const QList<QPoint>& places) {
  const QList<QWidget*> bands = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  // With another number of bands the positions cannot be matched, so the whole list is ignored.
  if (places.size() != bands.size()) return;
  for (qsizetype i = 0; i < bands.size(); ++i) {
    const QRect place(places[i], bands[i]->size());
    // A band moves only if it and its grip would lie wholly inside the bar; otherwise it alone
    // stays where it is.
    if (place.left() >= GripWidth && rect().contains(place)) bands[i]->move(places[i]);
  }
  update();
}

QWidget* TControlBar::BandAtGrip(const QPoint& pos) const {
  for (QWidget* band : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QRect grip(band->x() - GripWidth, band->y(), GripWidth, band->height());
    if (grip.contains(pos)) return band;
  }
  return nullptr;
}

void TControlBar::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  for (QWidget* band : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    QStyleOption option;
    option.initFrom(this);
    option.rect = QRect(band->x() - GripWidth, band->y(), GripWidth, band->height());
    option.state |= QStyle::State_Horizontal;
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter, this);
  }
}

void TControlBar::mousePressEvent(QMouseEvent* event) {
  FDragged = event->button() == Qt::LeftButton ? BandAtGrip(event->position().toPoint()) : nullptr;
  if (FDragged == nullptr) {
    QFrame::mousePressEvent(event);
    return;
  }
  // Pressing at x 97 for a band at 100 stores -3, so a pointer at 147 puts the band at 150 and it
  // does not jump.
  FDragOffset = event->position().toPoint() - FDragged->pos();
  setCursor(Qt::SizeAllCursor);
}

void TControlBar::mouseMoveEvent(QMouseEvent* event) {
  if (FDragged == nullptr) {
    QFrame::mouseMoveEvent(event);
    return;
  }
  QPoint target = event->position().toPoint() - FDragOffset;
  // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
  // allow; a band too wide for the bar stays at GripWidth.
  target.setX(std::clamp(target.x(), GripWidth, std::max(GripWidth, width() - FDragged->width())));
  target.setY(std::clamp(target.y(), 0, std::max(0, height() - FDragged->height())));
  FDragged->move(target);
  // The grip is not part of the band, so moving the band does not redraw it.
  update();
}

void TControlBar::mouseReleaseEvent(QMouseEvent* event) {
  if (FDragged == nullptr) {
    QFrame::mouseReleaseEvent(event);
    return;
  }
  FDragged = nullptr;
  unsetCursor();
}
