// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBlockDrag.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "FloatFormat.h"
#include "TErrorBox.h"
#include "TNumIO.h"
#include "TPaintBox.h"
#include "TParameterPanel.h"
#include "TScene.h"
#include "TSimulation.h"

namespace {

// A limit of the drag that is a whole number of hundredths of a metre but for
// the rounding of its binary value stays that number, in hundredths.
constexpr double HundredthSlack = 1e-6;

}  // namespace

TBlockDrag::TBlockDrag(TPaintBox* area, const TScene& scene, TNumIO* field, TSimulation& simulation,
                       QObject* parent)
    : QObject(parent), FArea(area), FScene(scene), FField(field), FSimulation(simulation) {
  setObjectName(QStringLiteral("BlockDrag"));
  // The cursor follows the mouse.
  FArea->setMouseTracking(true);
  FArea->installEventFilter(this);
}

bool TBlockDrag::eventFilter(QObject* watched, QEvent* event) {
  if (watched != FArea) return false;
  bool handled = false;
  try {
    handled = DragEvent(event);
  } catch (...) {
    TErrorBox::Show(TErrorBox::CurrentErrorMessage());
  }
  return handled;
}

bool TBlockDrag::OverBlock(const QPoint& point) const {
  const TRectShape* block = FScene.FBlock;
  if (block == nullptr) return false;
  return QRect(QPoint(block->FLeft, block->FTop), QPoint(block->FRight, block->FBottom))
      .contains(point);
}

bool TBlockDrag::DragEvent(QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease)
    return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton &&
      FSimulation.CanDrag() && OverBlock(at)) {
    FDragging = true;
    FDragStartPixel = at.x();
    FDragStartX0 = FSimulation.Model().FX0;
    FArea->setCursor(Qt::ClosedHandCursor);
    return true;
  }
  if (FDragging && !FSimulation.CanDrag()) FDragging = false;
  if (type == QEvent::MouseMove && FDragging) {
    DragBlockTo(at.x());
    return true;
  }
  if (type == QEvent::MouseButtonRelease && FDragging && mouse->button() == Qt::LeftButton) {
    DragBlockTo(at.x());
    FDragging = false;
  }
  if (FDragging)
    FArea->setCursor(Qt::ClosedHandCursor);
  else if (FSimulation.CanDrag() && OverBlock(at))
    FArea->setCursor(Qt::OpenHandCursor);
  else
    FArea->unsetCursor();
  return false;
}

// x0 from the block's move in pixels, at the scene's scale, written into its
// field as if typed (rounded to 0.01 m, within the field's range, and kept
// on the floor in view: not through the wall, not past the floor's end or
// the drawing area's edge); the field hands it over, and the motion is reset
// to it unless the block stands there already.
void TBlockDrag::DragBlockTo(int pixelX) {
  const TExtent floor = FScene.DragRange(FArea->width(), FSimulation.Model().FRestLength);
  // The limits in whole hundredths of a metre, inside both ranges.
  const double low =
      std::ceil(std::max(floor.Low, FField->RangeLow()) * 100 - HundredthSlack) / 100;
  const double high =
      std::floor(std::min(floor.High, FField->RangeHigh()) * 100 + HundredthSlack) / 100;
  if (!(low <= high)) return;  // no room for the block in view
  const Extended moved = static_cast<Extended>(pixelX - FDragStartPixel) / FScene.FScale;
  const Extended x0 = std::clamp<Extended>(FDragStartX0 + moved, low, high);
  TParameterPanel::ShowText(FField, QString::fromStdString(FormatFixed(x0, 2, '.')));
  FSimulation.DragX0(FField->Value());
}
