// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TCanvas.h"

// A drawable shape: colours, pen width and a bounding box in pixels of the
// drawing surface. A new shape has every field zero (black, pen width 0, all
// coordinates 0). The fields can be read directly; the owner sets them through
// the setters, which store the value unchanged, check nothing and repaint
// nothing. A shape owns nothing and keeps no reference between calls.
class TBaseShape {
 public:
  TColor FBrushColor = 0;  // fill colour of closed figures
  TColor FPenColor = 0;    // colour of lines and outlines
  int FPenWidth = 0;       // pixels; 0 draws lines one pixel wide
  int FLeft = 0;           // x of the left edge or start point
  int FTop = 0;            // y of the top edge
  int FRight = 0;          // x of the right edge or end point
  int FBottom = 0;         // y of the bottom edge

  TBaseShape() = default;
  virtual ~TBaseShape() = default;
  TBaseShape(const TBaseShape&) = delete;
  TBaseShape& operator=(const TBaseShape&) = delete;

  void SetBrushColor(TColor value);
  void SetPenColor(TColor value);
  void SetPenWidth(int value);
  void SetLeft(int value);
  void SetTop(int value);
  void SetRight(int value);
  void SetBottom(int value);

  // Sets the surface's pen colour, pen width and brush colour from the shape,
  // in that order, and draws nothing. Every override runs this first. No Draw
  // changes the surface's pen style or brush style.
  virtual void Draw(TCanvas& canvas);
};
