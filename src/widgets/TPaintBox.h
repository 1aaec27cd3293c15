// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "TQtCanvas.h"

// A drawing area whose picture comes from its OnPaint handler.
//
// The area is not opaque: it has autoFillBackground set, so Qt fills it with
// its palette's Window colour (inherited from the parent window) before every
// paint, and the handler draws no background of its own. The canvas keeps its
// pen, brush and position between paints and is attached to the widget's
// painter only while OnPaint runs.
class TPaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit TPaintBox(QWidget* parent = nullptr);

  TQtCanvas& Canvas();

 signals:
  // Emitted from every paint with the surface to draw on: Canvas(), drawing
  // on this widget. Handlers must not throw: an exception escaping a handler
  // ends the program.
  void OnPaint(TCanvas& canvas);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void EmitPaint() noexcept;

  TQtCanvas FCanvas;
};
