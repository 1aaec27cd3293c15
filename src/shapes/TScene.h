// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "ExtendedReal.h"
#include "TBaseShape.h"
#include "TCanvas.h"
#include "TExtent.h"
#include "TFrameShape.h"
#include "TOscillatorModel.h"
#include "TRectShape.h"
#include "TSpringShape.h"
#include "TTickShape.h"
#include "TVectorShape.h"

// The oscillator's picture: wall and floor, the marker of the spring's rest
// position, the spring, the block and the arrows of the spring force and the
// driving force. The layout is computed once from the drawing area's size;
// afterwards UpdateScene moves the spring's end, the block and the arrows from
// the model's state, and Paint draws the six shapes in list order.
class TScene {
 public:
  Extended FScale = 0;  // pixels per model length unit (40.0 once set)

  // The shapes in drawing order: frame, tick, spring, block, spring-force
  // arrow, driving-force arrow. The list owns them.
  std::vector<std::unique_ptr<TBaseShape>> FShapes;

  // The same six shapes by role; not owning, nullptr until CreateShapes.
  TFrameShape* FFrame = nullptr;          // wall and floor
  TTickShape* FTick = nullptr;            // marker of the rest position (x = 0)
  TRectShape* FBlock = nullptr;           // the block
  TSpringShape* FSpring = nullptr;        // the spring
  TVectorShape* FSpringVector = nullptr;  // spring-force arrow
  TVectorShape* FDriveVector = nullptr;   // driving-force arrow

  TScene() = default;
  ~TScene();
  TScene(const TScene&) = delete;
  TScene& operator=(const TScene&) = delete;

  // Prepares the drawing area's surface before anything is drawn, in this
  // order: pen style inside-frame, pen width 1, pen colour black, brush colour
  // black, brush style solid. No shape changes the two styles afterwards.
  static void PrepareCanvas(TCanvas& canvas);

  // FScale := 40 pixels per length unit and VectorScale := 10 pixels per
  // force unit.
  void SetConstants();

  // Creates the six shapes in list order and lays them out for a drawing area
  // of width x height pixels, then sets their colours and pen widths.
  // restLength is the spring's length at rest in model length units: the tick
  // stands at Round(restLength * FScale + 40). Needs SetConstants first.
  // Shapes created earlier are freed first. Throws TArithmeticError when the
  // tick's position overflows.
  void CreateShapes(int width, int height, Extended restLength);

  // Places the spring's right end, the block and the two arrows from the
  // model's position, rest length, spring coefficient and driving force, in
  // that order. It repaints nothing. Throws TArithmeticError (from the
  // model's DrivingForce or an overflowing position or force); the shapes
  // then keep what was already set. Does nothing before CreateShapes.
  void UpdateScene(const TOscillatorModel& model);

  // The positions x (model length units) to which the block may be dragged:
  // it stands whole on the floor in view, between the wall, from which the
  // spring keeps MinDragSpring pixels, and the end of the floor or the right
  // edge of the drawing area in view, `visibleWidth` pixels wide, whichever
  // comes first; so it can always be grabbed again. Low > High when the
  // floor in view is too short for the block; both infinite (empty) before
  // CreateShapes.
  TExtent DragRange(int visibleWidth, Extended restLength) const;

  // The spring's least length while the block is dragged, pixels.
  static constexpr int MinDragSpring = 8;

  // Draws every shape in list order on the surface; paints no background.
  // Drawing writes the arrows' right ends and the spring's coil count.
  void Paint(TCanvas& canvas) const;

  // Frees the shapes from the last index down to the first, then the list.
  // Safe to call again; the destructor calls it.
  void Free();
};
