// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "ExtendedReal.h"

class QPoint;
class TNumIO;
class TPaintBox;
class TScene;
class TSimulation;

// Dragging the block in the drawing area to set x0: press on the block,
// drag along the floor, release. The cursor is an open hand where the block
// can be taken and a closed one while it is held. The block can be taken
// while the motion stands at its start (TSimulation::CanDrag). The new x0 is
// written into its field as if typed, and the block then stands at it.
class TBlockDrag : public QObject {
  Q_OBJECT

 public:
  // Watches `area`, where `scene` draws the block, and writes into `field`
  // (the x0 field); all of them and `simulation` must outlive it.
  TBlockDrag(TPaintBox* area, const TScene& scene, TNumIO* field, TSimulation& simulation,
             QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OverBlock(const QPoint& point) const;
  bool DragEvent(QEvent* event);
  void DragBlockTo(int pixelX);

  TPaintBox* FArea;
  const TScene& FScene;
  TNumIO* FField;
  TSimulation& FSimulation;
  // Whether the block is held, where the drag started (pixel x) and x0
  // then, m.
  bool FDragging = false;
  int FDragStartPixel = 0;
  Extended FDragStartX0 = 0;
};
