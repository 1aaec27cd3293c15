// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPaintBox.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
}

TQtCanvas& TPaintBox::Canvas() { return FCanvas; }

void TPaintBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  FCanvas.Attach(&painter);
  EmitPaint();
  FCanvas.Attach(nullptr);
}

// noexcept: no exception may leave a Qt event handler.
void TPaintBox::EmitPaint() noexcept { emit OnPaint(FCanvas); }
